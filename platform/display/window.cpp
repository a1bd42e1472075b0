/*
 * Opens a window with an OpenGL ES context through SDL, turns SDL's events into the app's own and
 * presents frames. `Open` fills a `Native` step by step, and its destructor undoes as much as was
 * reached, so a failure can return at any step. SDL places the pointer and the typing box in
 * window points from the top, while the app counts pixels from the bottom; `ToPixels` and
 * `SetTypingPlace` convert between the two.
 */
#include "platform/display/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include <algorithm>

namespace {

// In window points, which can be larger than pixels.
constexpr glm::ivec2 MIN_SIZE{640, 400};
constexpr int DEPTH_BITS = 24, STENCIL_BITS = 8;

constexpr std::pair<SDL_Keycode, Key> NAMED_KEYS[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_TAB, Key::Tab},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
    {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},           {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
};

// Software GL takes megabytes for each frame and frees them again. Left to itself the heap would hand them back to the
// system every time, and fault every page in anew.
void KeepFreedMemory() {
  constexpr int MEGABYTE = 1 << 20;
  mallopt(M_TRIM_THRESHOLD, 48 * MEGABYTE);
  mallopt(M_MMAP_THRESHOLD, 2 * MEGABYTE);
}

Key KeyOf(SDL_Keycode code) {
  for (const auto& [named, key] : NAMED_KEYS)
    if (named == code) return key;
  // A printable ASCII character is its own `Key` value, which is how `Key('v')` below can be
  // compared.
  return code >= ' ' && code <= '~' ? static_cast<Key>(code) : Key::None;
}

InputEvent KeyEvent(const SDL_KeyboardEvent& from) {
  InputEvent event{.type = from.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp,
                   .key = KeyOf(from.keysym.sym),
                   .shift = (from.keysym.mod & KMOD_SHIFT) != 0,
                   .control = (from.keysym.mod & KMOD_CTRL) != 0};
  // Only the press of Ctrl+V becomes text, and it takes the place of the key event; the release
  // still arrives as `KeyUp`.
  if (event.type != InputEvent::Type::KeyDown || !event.control || event.key != Key('v')) return event;
  const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), &SDL_free);
  return {.type = InputEvent::Type::Text, .text = pasted ? pasted.get() : ""};
}

// With no display SDL falls back to a driver that shows nothing, and the app would run unseen.
bool FellBackToUnseenDriver() {
  // SDL names a driver only once video has started, so this is asked after that has succeeded.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver named in the environment was asked for and is no fallback. `Open` sets that variable
  // itself for an offscreen window, which therefore passes.
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

struct Window::Native {
  // The order matters: the context goes before its window, and both before the video system. What
  // was not reached is still null or false and is skipped.
  ~Native() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool videoStarted = false;
  bool offscreen = false;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

Window::Window() : native(std::make_unique<Native>()) {}
Window::~Window() = default;

Result<std::unique_ptr<Window>> Window::Open(const Options& options) {
  KeepFreedMemory();
  if (options.offscreen) {
    // The 1 overwrites a driver that the environment already names.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Interrupt and terminate signals keep their usual effect, where SDL would turn them into a
    // quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // Outside a login session the Wayland library prints a complaint of its own as soon as it is tried.
  if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  // The click that brings the window to the front also counts as a click in it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  std::unique_ptr<Window> opened(new Window);
  Native& native = *opened->native;
  native.offscreen = options.offscreen;
  native.videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!native.videoStarted) return Fail("There is no display: {}", SDL_GetError());
  if (FellBackToUnseenDriver()) return Fail("There is no display to open a window on.");

  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DEPTH_BITS);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, STENCIL_BITS);
  native.window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                       options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!native.window) return Fail("The window could not be opened: {}", SDL_GetError());
  native.context = SDL_GL_CreateContext(native.window);
  if (!native.context) return Fail("OpenGL ES 3.0 is not available: {}", SDL_GetError());

  SDL_SetWindowMinimumSize(native.window, MIN_SIZE.x, MIN_SIZE.y);
  // Swapping does not wait for the display's refresh.
  SDL_GL_SetSwapInterval(0);
  // SDL may switch text input on with the video system. It stays off until `SetTypingPlace` is
  // given a box.
  SDL_StopTextInput();
  return opened;
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(native->window, &size.x, &size.y);
  return size;
}

Vec2 Window::ToPixels(int x, int y) const {
  glm::ivec2 points;
  SDL_GetWindowSize(native->window, &points.x, &points.y);
  // In a window 800 points and 1600 pixels high, a `y` of 100 becomes (800 - 100) * 2 = 1400.
  return Vec2(x, points.y - y) * Vec2(PixelSize()) / Vec2(points);
}

std::vector<InputEvent> Window::PollEvents() {
  using enum InputEvent::Type;
  std::vector<InputEvent> events;
  for (SDL_Event from; SDL_PollEvent(&from);) {
    switch (from.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (from.button.button != SDL_BUTTON_LEFT) break;
        events.push_back({from.button.state ? PointerDown : PointerUp, ToPixels(from.button.x, from.button.y)});
        break;
      case SDL_MOUSEMOTION:
        // Of several moves in a row only the last is kept. A move before a click stays, so the
        // click still follows the position that led to it.
        if (!events.empty() && events.back().type == PointerMove) events.pop_back();
        events.push_back({PointerMove, ToPixels(from.motion.x, from.motion.y)});
        break;
      case SDL_MOUSEWHEEL: events.push_back({.type = Scroll, .scroll = from.wheel.preciseY}); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: events.push_back(KeyEvent(from.key)); break;
      case SDL_TEXTINPUT: events.push_back({.type = Text, .text = from.text.text}); break;
      case SDL_TEXTEDITING: events.push_back({.type = Composition, .text = from.edit.text}); break;
      case SDL_WINDOWEVENT:
        if (from.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.push_back({FocusLost});
        if (from.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.push_back({FocusGained});
        break;
      case SDL_QUIT: events.push_back({Quit}); break;
      default: break;
    }
  }
  return events;
}

void Window::SetTypingPlace(const std::optional<Box>& place) {
  // Stores the new place and compares the old one with it, so repeating the same place does not
  // restart text input.
  if (std::exchange(typingPlace, place) == place) return;
  if (!place) return SDL_StopTextInput();
  glm::ivec2 points;
  SDL_GetWindowSize(native->window, &points.x, &points.y);
  const Vec2 scale = Vec2(points) / Vec2(PixelSize());
  // The upper left corner, since `y` points up in a `Box`. With 800 points for 1600 pixels, a top
  // edge at 1400 becomes 700, which is 100 points from the top for SDL.
  const glm::ivec2 corner = place->At({0, 1}) * scale, size = place->Size() * scale;
  const SDL_Rect rect{corner.x, points.y - corner.y, size.x, size.y};
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

void Window::Present() {
  if (native->offscreen) {
    // There is nothing to swap, so this waits until the drawing is done.
    glFinish();
  } else {
    SDL_GL_SwapWindow(native->window);
  }
}
