#pragma once

#include "PageNumbers.h"

#include <cstdint>

// The calls between the program and its page, defined in js/*.js. Controls are handles the page
// gives out; texts are UTF-8; a returned char* is the caller's to free (PageText); the numbers
// passed are those of PageNumbers.h, which the page reads by the same names. The calls marked
// "waits" return only after the page has resumed the program (Asyncify).
extern "C" {

int tk_create_form();
int tk_create_control(tk::PageControl kind, int form);
void tk_destroy(int handle);

void tk_set_bounds(int handle, int left, int top, int width, int height);
void tk_set_visible(int handle, int visible);
void tk_set_focusable(int handle, int focusable);
void tk_focus(int handle);
int tk_focused_handle();
void tk_set_name(int handle, const char* name);
void tk_set_description(int handle, const char* description);

void tk_set_text(int handle, const char* text);
char* tk_get_text(int handle);
char* tk_selected_text(int handle);
void tk_set_color(int handle, int rgb);

void tk_set_caption(int form, const char* caption);
void tk_show_form(int form, int width, int height);
char* tk_program_file();
void tk_announce(int notification, const char* news);

void tk_paint(int handle, const std::uint8_t* rgba, int width, int height);
void tk_text_extent(const char* text, int* size);
void tk_render_text(std::uint32_t* pixels, int width, int height, int x, int y, const char* text,
                    int background, int ink);

// The next event: 0 while there is none (that is never when it returns).
int tk_wait_event(tk::PageEvent* event); // waits

int tk_open_box(tk::PageBoxIcon icon, const char* title, const char* text, const char* description);
int tk_box_is_open(int box);
void tk_close_box(int box);
void tk_wait_box_closed(int box); // waits

// An input box: its fields as JSON ([{"label":…,"value":…}, …]); its state, Cancelled once it is
// closed.
int tk_open_input_box(const char* title, const char* fields);
tk::PageInputBoxState tk_input_box_state(int box);
char* tk_input_box_value(int box, int field);
void tk_refuse_input_box(int box, int field, const char* text);
tk::PageInputBoxState tk_wait_input_box(int box); // waits
void tk_forget_box(int box);

void tk_copy_to_clipboard(const char* text);
tk::PageSending tk_send_text(const char* text); // waits

// The value of the field of the page's address (after '#'), or null when it has none.
char* tk_page_address_field(const char* name);

// The file's bytes through the pointers, or why there are none. Its size is told also when it
// is larger than limit, and then nothing is copied.
tk::PageFetch tk_fetch_file(const char* name, int limit, unsigned char** bytes, int* size); // waits
}
