/*
 * Maps Qt key events to the toolkit's virtual key codes. Digits, letters and F1 to F24 are mapped
 * by their offset in Qt's contiguous ranges. Other keys go through a table, and any key not found
 * gives vk::None. Modifier flags become a ShiftState.
 */
#include "QtKeys.h"

#include <array>
#include <utility>

namespace tk {

namespace {

// The function keys are counted from vk::F1, so Qt::Key_F5 gives vk::F1 + 4.
constexpr KeyCode F1toF24First = vk::F1;

// Keys whose code is not simply their character.
constexpr std::array<std::pair<int, KeyCode>, 26> NamedKeys{{
    {Qt::Key_Backspace, vk::Back},  {Qt::Key_Tab, vk::Tab},
    {Qt::Key_Backtab, vk::Tab},     {Qt::Key_Return, vk::Return},
    {Qt::Key_Enter, vk::Return},    {Qt::Key_Shift, vk::Shift},
    {Qt::Key_Control, vk::Control}, {Qt::Key_Alt, vk::Alt},
    {Qt::Key_Pause, vk::Pause},     {Qt::Key_CapsLock, vk::CapsLock},
    {Qt::Key_Escape, vk::Escape},   {Qt::Key_Space, vk::Space},
    {Qt::Key_PageUp, vk::PageUp},   {Qt::Key_PageDown, vk::PageDown},
    {Qt::Key_End, vk::End},         {Qt::Key_Home, vk::Home},
    {Qt::Key_Left, vk::Left},       {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right},     {Qt::Key_Down, vk::Down},
    {Qt::Key_Print, vk::Print},     {Qt::Key_Insert, vk::Insert},
    {Qt::Key_Delete, vk::Delete},   {Qt::Key_Menu, vk::Apps},
    {Qt::Key_NumLock, vk::NumLock}, {Qt::Key_ScrollLock, vk::ScrollLock},
}};

} // namespace

// A view of the static table, valid for the life of the program.
std::span<const std::pair<int, KeyCode>> namedQtKeys() {
    return NamedKeys;
}

KeyCode keyCodeOf(const QKeyEvent& event) {
    const int key = event.key();
    // The keypad flag changes only digits: keypad 7 gives vk::Numpad0 + 7, the main row's 7 gives
    // '7'.
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const int digit = key - Qt::Key_0;
        return static_cast<KeyCode>(keypad ? vk::Numpad0 + digit : '0' + digit);
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Qt has one key per letter, so a letter with or without Shift gives the upper-case code.
        return static_cast<KeyCode>('A' + (key - Qt::Key_A));
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return static_cast<KeyCode>(F1toF24First + (key - Qt::Key_F1));
    }
    // A linear search; Tab and Backtab both give vk::Tab, Return and Enter both give vk::Return.
    for (const auto& [qtKey, code] : NamedKeys) {
        if (qtKey == key) {
            return code;
        }
    }
    return vk::None;
}

ShiftState shiftStateOf(Qt::KeyboardModifiers modifiers) {
    // Only Shift, Alt and Control are read; other modifiers are dropped.
    return ShiftState{.shift = modifiers.testFlag(Qt::ShiftModifier),
                      .alt = modifiers.testFlag(Qt::AltModifier),
                      .ctrl = modifiers.testFlag(Qt::ControlModifier)};
}

} // namespace tk
