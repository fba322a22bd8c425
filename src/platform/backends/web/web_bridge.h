#pragma once
// The page functions the browser backend calls (web_library.js). Text they hand back is
// malloc'd; takeText() turns it into a string and frees it.
#include <cstdlib>
#include <string>

extern "C" {
void vm_web_listen();
void vm_web_canvas_size(int* width, int* height);
// Puts rows y0..y1-1 of the frame on the canvas.
void vm_web_present(const unsigned char* rgba, int width, int height, int y0, int y1);
void vm_web_cursor(int hand);
void vm_web_keep_awake(int on);
void vm_web_closed();
double vm_web_now();
void vm_web_sound_play(int id, const short* samples, int count, int rate);
void vm_web_sound_stop_all();
int vm_web_storage_get(const char* key, char** text);
char* vm_web_storage_set(const char* key, const char* value);
char* vm_web_storage_remove(const char* key);
int vm_web_storage_has(const char* key);
int vm_web_online();
char* vm_web_open(const char* address);
char* vm_web_query(const char* name);
}

namespace vm::web {

// The text a page function returned (empty for none), freed.
inline std::string takeText(char* text) {
    if (!text) return {};
    std::string s(text);
    std::free(text);
    return s;
}

}  // namespace vm::web
