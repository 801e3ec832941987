#pragma once

#include "KeyCodes.h"

#include <cstdint>
#include <type_traits>

// The numbers that the program and its page (js/*.js) hand each other, and the record of one
// event. This header is their one source: the build writes the page's side, TkNumbers in
// page-numbers.js, from the enums and the struct here and from the key codes of KeyCodes.h
// (PageNumbers.cmake), so that both sides read them by name. That script reads only what it
// can check: enums of names with numbers or vk:: key codes, and fields of std::int32_t.
namespace tk {

// The kinds of element tk_create_control makes.
enum class PageControl : std::int32_t { PushButton = 1, TextBox = 2, Picture = 3, News = 4 };

// The sign a message box shows.
enum class PageBoxIcon : std::int32_t { None = 0, Error = 1 };

// What the player has done with an input box: nothing yet, OK, or Abbrechen (or closed it).
enum class PageInputBoxState : std::int32_t { Open = 0, OkPressed = 1, Cancelled = 2 };

// What tk_fetch_file answers: the file, or why there is none.
enum class PageFetch : std::int32_t { Fetched = 0, CannotOpen = -1, TooLarge = -2, NoMemory = -3 };

// How tk_send_text handed a text on, as tk::Sending counts.
enum class PageSending : std::int32_t { Copied = 0, Shared = 1, Cancelled = 2, Failed = 3 };

// The kinds of event the page holds for the program: a click on a button or a picture, a key
// going down on a control, Space going up on a button.
enum class PageEventKind : std::int32_t { Click = 1, Key = 2, KeyUp = 3 };

// The keys of a button whose browser meaning the page keeps from the player, because the
// program gives them its own (WebButton.cpp): Enter and Space click, the arrows move the
// focus. On every control Tab and the function keys are the program's too.
enum class PageButtonKey : KeyCode {
    Return = vk::Return,
    Space = vk::Space,
    Left = vk::Left,
    Up = vk::Up,
    Right = vk::Right,
    Down = vk::Down
};

// One event as the page writes it into the program's memory (tk_wait_event), each field by its
// name and offset.
struct PageEvent {
    std::int32_t kind;   // a PageEventKind
    std::int32_t handle; // the control it happened on
    std::int32_t key;    // a key's code, 0 for a click
    std::int32_t shift;  // 1 when Shift was held, else 0
    std::int32_t ctrl;
    std::int32_t alt;
};

// The page finds each field four bytes after the one before it.
static_assert(std::is_standard_layout_v<PageEvent>);
static_assert(sizeof(PageEvent) == 6 * sizeof(std::int32_t));

} // namespace tk
