/*
 * Draws one MeshFrame into a box of the window, directly or through a target of the same size that
 * is then shown there. Draw drops the GPU copies of meshes that are gone, clears, and has
 * DrawSurfaces go through the items once for each kind of surface. The order matters: the ground's
 * pass marks the stencil that the shadows read, and the depth of solids and ground hides sky and
 * pictures. Mesh copies and textures are made at first use and kept for later frames.
 */
#include "platform/display/mesh_pass.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

namespace {

// Light and haze are worked out for each corner and only blended across a triangle: without a GPU, pixels are dear.
constexpr const char* LIT_VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 color;
uniform mat4 toClip;
uniform mat3 normalToWorld;
uniform vec3 towardSun, sunlight, skylight, groundLight;
uniform vec2 hazeByDepth;
out vec4 paint;
void main() {
  gl_Position = toClip * vec4(position, 1.0);
  vec3 facing = normalize(normalToWorld * normal);
  // The sun reaches a little round the back, so that the faces in the shade differ too.
  float sun = dot(facing, towardSun);
  vec3 light = mix(groundLight, skylight, facing.y * 0.5 + 0.5) + sunlight * max(sun * 0.75 + 0.3, sun * 0.2 + 0.2);
  paint = vec4(color * light, gl_Position.w * hazeByDepth.x + hazeByDepth.y);
})";

// The alpha of paint is the amount of haze, not opacity. It is clamped here and not at the
// corners, so that in a triangle reaching from clear air into haze the haze still begins at the
// right depth.
constexpr const char* LIT_SHADER = R"(
uniform vec3 haze;
in vec4 paint;
out vec4 result;
void main() { result = vec4(mix(paint.rgb, haze, clamp(paint.a, 0.0, 1.0)), 1.0); })";

constexpr const char* SHADOW_VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
uniform mat4 toClip;
void main() { gl_Position = toClip * vec4(position, 1.0); })";

constexpr const char* SHADOW_SHADER = R"(
uniform vec3 shade;
out vec4 result;
void main() { result = vec4(shade, 1.0); })";

// Dividing by w leaves a depth of 0.999999, just short of the far plane: the sky is not cut off
// there, however large its mesh, and shows only where nothing nearer was drawn.
constexpr const char* SKY_VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 color;
uniform mat4 toClip;
out vec4 paint;
void main() {
  gl_Position = toClip * vec4(position, 1.0);
  gl_Position.z = gl_Position.w * 0.999999;
  paint = color;
})";

constexpr const char* SKY_SHADER = R"(
in vec4 paint;
out vec4 result;
void main() { result = paint; })";

constexpr const char* PICTURE_VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
uniform mat4 toClip;
uniform mat3x2 toPicture;
uniform vec2 hazeByDepth;
out vec3 texelAndHaze;
void main() {
  gl_Position = toClip * vec4(position, 1.0);
  vec2 point = toPicture * vec3(position.xy, 1.0);
  texelAndHaze = vec3(point.x, 1.0 - point.y, gl_Position.w * hazeByDepth.x + hazeByDepth.y);
})";

// Haze scales colour and alpha alike, so a distant picture fades out over what is already drawn
// behind it.
constexpr const char* PICTURE_SHADER = R"(
uniform sampler2D picture;
in vec3 texelAndHaze;
out vec4 result;
void main() { result = texture(picture, texelAndHaze.xy) * (1.0 - clamp(texelAndHaze.z, 0.0, 1.0)); })";

// The stencil marks the ground that still lies in the sun.
constexpr GLint SUNLIT_GROUND = 1;

// Sets the uniform of the program in use, so `program` must be that one.
void SetColor(const GlProgram& program, const char* name, Color color) {
  glUniform3f(program.Uniform(name), color.r, color.g, color.b);
}

// Also lets it shrink smoothly into the distance.
void MakeRepeating(const Texture& texture) {
  texture.Bind();
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_REPEAT);
}

// Only the colour is confined to the box; depth and stencil are cleared everywhere. The depth mask
// must be turned on first, since DrawSurfaces leaves it off and glClear obeys it.
void Clear(glm::ivec2 origin, glm::ivec2 size, Color color) {
  glViewport(origin.x, origin.y, size.x, size.y);
  glScissor(origin.x, origin.y, size.x, size.y);
  glEnable(GL_SCISSOR_TEST);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

// A mesh's copy on the GPU.
class MeshPass::Upload {
 public:
  explicit Upload(const SharedMesh& mesh) : source(mesh), indexCount(static_cast<GLsizei>(mesh->indices.size())) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(buffers.size(), buffers.data());
    glBindVertexArray(vertexArray);
    Fill(GL_ARRAY_BUFFER, buffers[0], std::as_bytes(std::span(mesh->vertices)));
    // The vertex array records this binding, so it has to be bound before the indices are filled
    // in.
    Fill(GL_ELEMENT_ARRAY_BUFFER, buffers[1], std::as_bytes(std::span(mesh->indices)));
    DescribeAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    DescribeAttribute(1, 4, GL_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
  }
  Upload(const Upload&) = delete;
  Upload& operator=(const Upload&) = delete;
  ~Upload() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(buffers.size(), buffers.data());
  }

  bool IsStale() const { return source.expired(); }

  void Draw() const {
    glBindVertexArray(vertexArray);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
  }

 private:
  static void Fill(GLenum target, GLuint buffer, std::span<const std::byte> bytes) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STATIC_DRAW);
  }

  // Weak, so that the copy does not keep its mesh alive and can tell when the last owner has let
  // go.
  std::weak_ptr<const Mesh> source;
  GLsizei indexCount;
  GLuint vertexArray = 0;
  std::array<GLuint, 2> buffers{};
};

MeshPass::MeshPass(PictureSource pictureSource)
    : pictureSource(std::move(pictureSource)),
      lit(LIT_VERTEX_SHADER, LIT_SHADER),
      shadow(SHADOW_VERTEX_SHADER, SHADOW_SHADER),
      sky(SKY_VERTEX_SHADER, SKY_SHADER),
      pictured(PICTURE_VERTEX_SHADER, PICTURE_SHADER) {}

// Defined here, where Upload is complete, because destroying the pointers to it needs that.
MeshPass::~MeshPass() = default;

// Copies are found by the mesh's address, which a later mesh may be given again. Stale ones must
// therefore be gone before any lookup, as Draw sees to.
const MeshPass::Upload& MeshPass::Uploaded(const SharedMesh& mesh) {
  std::unique_ptr<Upload>& upload = uploads[mesh.get()];
  if (!upload) upload = std::make_unique<Upload>(mesh);
  return *upload;
}

const Texture& MeshPass::TextureOf(const std::string& picture) {
  if (const auto found = textures.find(picture); found != textures.end()) return found->second;
  const Texture& texture = textures.emplace(picture, pictureSource(picture)).first->second;
  MakeRepeating(texture);
  return texture;
}

void MeshPass::SetLight(const MeshFrame& frame) const {
  const Atmosphere& air = frame.atmosphere;
  // The far plane must lie beyond the haze's start. With 125 and 25 this is 0.01 and the offset
  // -0.25, so the haze is 0 at depth 25, 0.5 at 75 and 1 at 125.
  const float hazePerMetre = 1 / (frame.farPlane - air.hazeStart);
  for (const GlProgram* program : {&pictured, &lit}) {
    program->Use();
    glUniform2f(program->Uniform("hazeByDepth"), hazePerMetre, -air.hazeStart * hazePerMetre);
  }
  // The loop ends with `lit`, so that is the program in use for these.
  glUniform3fv(lit.Uniform("towardSun"), 1, glm::value_ptr(air.towardSun));
  SetColor(lit, "sunlight", air.sunlight);
  SetColor(lit, "skylight", air.skylight);
  SetColor(lit, "groundLight", air.groundLight);
  SetColor(lit, "haze", air.haze);
  shadow.Use();
  SetColor(shadow, "shade", air.shade);
}

void MeshPass::DrawItems(const MeshFrame& frame, Surface surface, const GlProgram& program) {
  program.Use();
  const int toClip = program.Uniform("toClip"), normalToWorld = program.Uniform("normalToWorld");
  const Mat4* placed = nullptr;
  for (const MeshFrame::Item& item : frame.items) {
    if (item.surface != surface) continue;
    // Scenery is modelled in place, so most items need no matrices of their own.
    if (!placed || *placed != item.toWorld) {
      placed = &item.toWorld;
      glUniformMatrix4fv(toClip, 1, GL_FALSE, glm::value_ptr(frame.worldToClip * item.toWorld));
      // The shadow and sky shaders have no such uniform. The matrix suits normals while `toWorld`
      // scales evenly; the shader restores their length.
      if (normalToWorld >= 0) glUniformMatrix3fv(normalToWorld, 1, GL_FALSE, glm::value_ptr(glm::mat3(item.toWorld)));
    }
    if (surface == Surface::Picture) Apply(item.material);
    Uploaded(item.mesh).Draw();
  }
}

void MeshPass::Apply(const Material& material) {
  TextureOf(material.picture).Bind();
  const float cos = std::cos(glm::radians(material.rotation)), sin = std::sin(glm::radians(material.rotation));
  // Turns the point clockwise, so that the picture turns anticlockwise, then scales along the
  // picture's own axes. With 90 degrees, a tiling of (2, 1) and no offset, (0, 1) lands at (2, 0).
  const glm::mat3x2 toPicture(Vec2(cos, -sin) * material.tiling, Vec2(sin, cos) * material.tiling, material.offset);
  glUniformMatrix3x2fv(pictured.Uniform("toPicture"), 1, GL_FALSE, glm::value_ptr(toPicture));
}

void MeshPass::Draw(const MeshFrame& frame, const Box& pixels) {
  const glm::ivec2 origin = glm::round(pixels.min), size = glm::round(pixels.Size());
  if (size.x <= 0 || size.y <= 0) return;
  std::erase_if(uploads, [](const auto& entry) { return entry.second->IsStale(); });
  // The target is kept between frames and made anew only when the size changes.
  if (smoothsEdges && (!target || target->size != size)) target.emplace(size);
  if (target) target->Bind();
  Clear(target ? glm::ivec2() : origin, size, frame.atmosphere.haze);
  DrawSurfaces(frame);
  if (target) target->Show(origin);
}

// The nearest things go first and the sky last, so that few pixels are painted twice.
void MeshPass::DrawSurfaces(const MeshFrame& frame) {
  SetLight(frame);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  // GL takes anticlockwise as the front by default, which would cull the sides meant to be seen.
  glFrontFace(GL_CW);
  DrawItems(frame, Surface::Solid, lit);

  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, SUNLIT_GROUND, ~0u);
  // Ground that fails the depth test keeps its 0, so only ground not hidden by a solid is marked.
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  DrawItems(frame, Surface::Ground, lit);

  // The stencil already tells where ground is visible, and a depth test could make shadows flicker
  // against the ground they lie on.
  glDisable(GL_DEPTH_TEST);
  glStencilFunc(GL_EQUAL, SUNLIT_GROUND, ~0u);
  // The first shadow on a pixel clears its mark, so a second finds none: a shade of 0.74 stays
  // 0.74 and does not become 0.55.
  glStencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
  glEnable(GL_BLEND);
  glBlendFunc(GL_DST_COLOR, GL_ZERO);
  DrawItems(frame, Surface::Shadow, shadow);

  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  // Without depth writes, later sky triangles can cover earlier ones, and pictures do not hide
  // each other. It stays off until the next Clear.
  glDepthMask(GL_FALSE);
  DrawItems(frame, Surface::Sky, sky);

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_CULL_FACE);
  // Comes after the blending and culling are set, so the rehearsal runs in the same state as real
  // pictures. The texture it enters keeps it from running again.
  if (!textures.contains("")) RehearsePicture();
  DrawItems(frame, Surface::Picture, pictured);
}

// A driver finishes a shader only when it is first drawn with. This does it in the first frame, with a triangle of no
// size, and not as a jolt when the first sign comes into view.
void MeshPass::RehearsePicture() {
  MakeRepeating(textures.emplace("", Bitmap({64, 64})).first->second);
  // One vertex used three times covers no pixel, so nothing of it shows.
  const auto point = std::make_shared<const Mesh>(Mesh{.vertices = {MeshVertex{}}, .indices = {0, 0, 0}});
  DrawItems({.items = {{point, Mat4(1), Surface::Picture}}}, Surface::Picture, pictured);
}
