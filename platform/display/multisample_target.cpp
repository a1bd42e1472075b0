/*
 * Draws with several samples to a pixel and brings the merged result to the window. Drawing goes
 * to a multisampled framebuffer with colour, depth and stencil; a second framebuffer, with colour
 * alone, takes the merged samples. The constructor and `Show` leave the window's framebuffer
 * bound, so `Bind` has to come before the drawing of each frame. The OpenGL context must be
 * current for all of it, the destructor included.
 */
#include "platform/display/multisample_target.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string_view>

namespace {

// Every OpenGL ES 3.0 offers this many.
constexpr int SAMPLES = 4;
constexpr std::array SOFTWARE_RENDERERS = {"llvmpipe", "softpipe", "SwiftShader"};

}  // namespace

bool MultisampleTarget::IsAffordable() {
  // The string is there only while a context is current. It may hold more than the driver's name,
  // so the name is looked for anywhere in it.
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::ranges::none_of(SOFTWARE_RENDERERS,
                              [&](const char* name) { return renderer.find(name) != renderer.npos; });
}

MultisampleTarget::MultisampleTarget(glm::ivec2 size) : size(size) {
  glGenFramebuffers(framebuffers.size(), framebuffers.data());
  glGenRenderbuffers(renderbuffers.size(), renderbuffers.data());
  const auto attach = [&](GLuint framebuffer, GLuint renderbuffer, int samples, GLenum format, GLenum attachment) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
  };
  attach(framebuffers[0], renderbuffers[0], SAMPLES, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(framebuffers[0], renderbuffers[1], SAMPLES, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
  // With 0 samples the storage is an ordinary one, with a single value to a pixel.
  attach(framebuffers[1], renderbuffers[2], 0, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

MultisampleTarget::~MultisampleTarget() {
  glDeleteFramebuffers(framebuffers.size(), framebuffers.data());
  glDeleteRenderbuffers(renderbuffers.size(), renderbuffers.data());
}

void MultisampleTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[0]); }

void MultisampleTarget::Show(glm::ivec2 corner) const {
  const auto copy = [&](GLuint from, GLuint to, glm::ivec2 at) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, at.x, at.y, at.x + size.x, at.y + size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  };
  // OpenGL ES 3.0 merges samples only between equal rectangles of the same format, so this copy
  // stays in place and the next one moves the picture. With a size of 800 by 600 and a corner of
  // (100, 50), that one fills 100 to 900 across and 50 to 650 up.
  copy(framebuffers[0], framebuffers[1], {});
  copy(framebuffers[1], 0, corner);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
