/*
 * Draws batches of triangles given in window pixels, in plain vertex colours or multiplied with a
 * texture. BeginFrame stores the size, clears the window and sets the state that Draw relies on.
 * Other code that draws in the same context belongs between Release and Reclaim. Blending expects
 * colours already multiplied by their alpha.
 */
#include "platform/display/gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace {

// Turns pixels into clip space, which runs from -1 to 1: in a window 800 wide, x = 200 becomes 200
// / 800 * 2 - 1 = -0.5.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 windowSize;
out vec2 texel;
out vec4 tint;
void main() {
  texel = uv;
  tint = color;
  gl_Position = vec4(position / windowSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* FLAT_SHADER = R"(
in vec4 tint;
out vec4 result;
void main() { result = tint; })";

constexpr const char* TEXTURED_SHADER = R"(
uniform sampler2D picture;
in vec2 texel;
in vec4 tint;
out vec4 result;
void main() { result = texture(picture, texel) * tint; })";

}  // namespace

Texture::Texture(const Bitmap& bitmap) : size(bitmap.size), opaque(bitmap.IsOpaque()) {
  glGenTextures(1, &id);
  Bind();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // GL's default shrinking filter reads mipmaps, and with only level 0 filled the texture would
  // count as incomplete.
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() { glDeleteTextures(1, &id); }

void Texture::Bind() const {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, id);
}

Gpu::Gpu() : flat(VERTEX_SHADER, FLAT_SHADER), textured(VERTEX_SHADER, TEXTURED_SHADER) {
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &buffer);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  DescribeAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  glGenSamplers(1, &nearestSampler);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glSamplerParameteri(nearestSampler, filter, GL_NEAREST);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glSamplerParameteri(nearestSampler, axis, GL_CLAMP_TO_EDGE);
}

Gpu::~Gpu() {
  glDeleteSamplers(1, &nearestSampler);
  glDeleteBuffers(1, &buffer);
  glDeleteVertexArrays(1, &vertexArray);
}

void Gpu::BeginFrame(glm::ivec2 pixels, Color background) {
  size = pixels;
  for (const GlProgram* program : {&flat, &textured}) {
    program->Use();
    glUniform2f(program->Uniform("windowSize"), static_cast<float>(size.x), static_cast<float>(size.y));
  }
  // The scissor still set from the last frame would confine glClear to its box.
  Release();
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  Reclaim();
}

void Gpu::Reclaim() {
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray);
  // The vertex array does not record this binding, and Draw's glBufferData writes to it.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
}

void Gpu::Release() {
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  // A bound sampler overrides the filter and wrap of whatever texture other code binds to this
  // unit.
  glBindSampler(0, 0);
  glBindVertexArray(0);
}

void Gpu::Draw(std::span<const Vertex> triangles, const Material& material) {
  const glm::ivec2 clipMin = glm::round(material.clip.min), clipMax = glm::round(material.clip.max);
  // A clip from 10.4 to 20.6 becomes 10 to 21, so 11 pixels wide. GL rejects a negative size, so a
  // clip turned inside out becomes an empty one.
  glScissor(clipMin.x, clipMin.y, std::max(0, clipMax.x - clipMin.x), std::max(0, clipMax.y - clipMin.y));
  (material.blended ? glEnable : glDisable)(GL_BLEND);
  (material.texture ? textured : flat).Use();
  if (material.texture) {
    material.texture->Bind();
    // Sampler 0 is none, which leaves the texture its own linear filter.
    glBindSampler(0, material.pixelExact ? nearestSampler : 0);
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size_bytes()), triangles.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
}

Bitmap Gpu::ReadPixels() const {
  Bitmap bitmap(size);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  const auto row = [&](ptrdiff_t y) { return bitmap.pixels.begin() + y * size.x; };
  // GL gives the bottom row first, so the rows are mirrored: of 5, row 0 swaps with 4 and 1 with
  // 3, and the middle one stays.
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  return bitmap;
}
