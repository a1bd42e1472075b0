/*
 * Compiles and links a pair of shaders into an OpenGL ES program, and describes vertex attributes
 * for it. A shader or pair that fails ends in Panic, so callers get no error to check. An OpenGL
 * context must be current for all of it.
 */
#include "platform/display/gl_program.h"

#include <GLES3/gl3.h>

#include <array>

#include "platform/log.h"

namespace {

void AttachShader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  // The version line has to come first in a shader, so the sources passed in must not bring their
  // own.
  const std::array parts{"#version 300 es\nprecision highp float;\n", source};
  glShaderSource(shader, parts.size(), parts.data(), nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    std::array<char, 1024> reason{};
    glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
    Panic(fmt::format("A shader does not compile: {}", reason.data()));
  }
  glAttachShader(program, shader);
  // Only marks the shader for deletion: it lives on while attached to the program.
  glDeleteShader(shader);
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) : id(glCreateProgram()) {
  AttachShader(id, GL_VERTEX_SHADER, vertexSource);
  AttachShader(id, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(id);
  GLint linked = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &linked);
  if (!linked) Panic("A pair of shaders does not link.");
}

GlProgram::~GlProgram() { glDeleteProgram(id); }

void GlProgram::Use() const { glUseProgram(id); }

int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(id, name); }

// Reads from the buffer bound to GL_ARRAY_BUFFER at the time of the call. Types other than float
// are normalized, so an unsigned byte of 255 reaches the shader as 1.0.
void DescribeAttribute(unsigned location, int count, unsigned type, int stride, size_t offset) {
  glEnableVertexAttribArray(location);
  // OpenGL takes an offset into the buffer as a pointer.
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride,
                        reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}
