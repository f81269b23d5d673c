/*
 * Owns the OpenGL side of drawing a frame: four shader programs, one GPU mesh per MeshKind, a
 * sprite quad, a particle buffer and the texture cache, all held in Renderer::Impl. Create builds
 * them before a Renderer exists. Render then has the gatherer turn the scene into a DrawList and
 * draws from that list: meshes, grass, blended sprites and particles, then widgets. The mesh,
 * grass and sprite draws set uniforms on whichever program is in use, so Render must select it
 * first; DrawParticles selects its own.
 */
#include "render/Renderer.h"

#include "platform/Material.h"
#include "platform/Shader.h"
#include "platform/Sprite.h"
#include "render/GlTextures.h"
#include "render/MeshFactory.h"
#include "render/ShaderSources.h"
#include "render/TextureCache.h"
#include "render/WidgetPainter.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#include <array>
#include <cmath>
#include <cstring>

namespace {

const PropertyId kBaseColor("_BaseColor");
const PropertyId kMainTex("_MainTex");
const PropertyId kLoadColor("_Color");
const PropertyId kGrassTexture("GrassTexture");
const PropertyId kCutTexture("Cut_texture");
const PropertyId kPlayerPos("_PlayerPos");

// Points from the ground towards the sun and is about unit length. SceneGatherer's shadow lean
// follows from it (0.36 / 0.84 = 0.43), so the two must change together.
constexpr float kSunDirection[3] = {-0.36f, 0.84f, -0.40f};
constexpr float kSunColor[3] = {0.78f, 0.74f, 0.64f};
constexpr float kAmbient[3] = {0.46f, 0.50f, 0.56f};

// The inverse transpose of the model's upper 3x3, so normals stay perpendicular under non-uniform scale.
std::array<float, 9> NormalMatrix(const Matrix4& model) {
    float a = model.At(0, 0), b = model.At(0, 1), c = model.At(0, 2);
    float d = model.At(1, 0), e = model.At(1, 1), f = model.At(1, 2);
    float g = model.At(2, 0), h = model.At(2, 1), i = model.At(2, 2);
    float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // A zero scale on one axis leaves no inverse, so the identity stands in and avoids a division
    // by zero. Very small objects land here too: a uniform scale of 0.00005 gives a determinant of
    // about 1.25e-13.
    if (std::fabs(det) < 1e-12f) return {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // For a scale of (2, 1, 1) det is 2 and the diagonal becomes (0.5, 1, 1): normals shrink along
    // the axis the model stretches.
    float s = 1.0f / det;
    // Column-major inverse transpose: element (row r, column c) of inv^T is inv(c, r) = cofactor(r, c) / det.
    return {(e * i - f * h) * s,  -(b * i - c * h) * s, (b * f - c * e) * s,
            -(d * i - f * g) * s, (a * i - c * g) * s,  -(a * f - c * d) * s,
            (d * h - e * g) * s,  -(a * h - b * g) * s, (a * e - b * d) * s};
}

GLuint Compile(GLenum stage, const char* body, std::string* error) {
    const char* sources[] = {ShaderSources::kDesktopHeader, ShaderSources::kLighting, body};
    // The lighting block only belongs in fragment stages.
    const char* vertexSources[] = {ShaderSources::kDesktopHeader, body};
    GLuint shader = glCreateShader(stage);
    if (stage == GL_FRAGMENT_SHADER)
        glShaderSource(shader, 3, sources, nullptr);
    else
        glShaderSource(shader, 2, vertexSources, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        // error may be null; the caller still learns of the failure from the 0, which is never a
        // valid shader name.
        if (error) *error = std::string("shader did not compile: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Returns a program the caller must delete, or 0 with nothing left behind. The error text then
// comes from the step that failed.
GLuint Link(const char* vertex, const char* fragment, std::string* error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return 0;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it together with the program that holds
    // it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        if (error) *error = std::string("shaders did not link: ") + log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
};

// Copies the mesh into GPU buffers and records its layout in a vertex array, so a draw needs to
// bind only the vao. The data may be dropped afterwards.
GpuMesh Upload(const MeshData& data) {
    GpuMesh mesh;
    glGenVertexArrays(1, &mesh.vao);
    glBindVertexArray(mesh.vao);
    glGenBuffers(1, &mesh.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &mesh.ibo);
    // The index buffer binding is stored in the bound vertex array. That is why the vao is bound
    // before it and released at the end, before a later bind could replace it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    // Locations 0, 1 and 2 must match the vertex shaders' inputs; within the 32-byte stride they
    // start at bytes 0, 12 and 24. Each pointer call also captures the buffer bound to
    // GL_ARRAY_BUFFER, so the vbo must be bound by now.
    const GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glBindVertexArray(0);
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    return mesh;
}

// GL ignores the name 0, so a mesh that was never uploaded can be freed too. The names are not
// cleared, so the mesh must not be drawn afterwards.
void Free(GpuMesh& mesh) {
    glDeleteBuffers(1, &mesh.vbo);
    glDeleteBuffers(1, &mesh.ibo);
    glDeleteVertexArrays(1, &mesh.vao);
}

// A unit square in the x-y plane facing -z (towards a camera looking along +z), for sprites.
MeshData SpriteQuad() {
    MeshData data;
    // v is 0 along the top edge and 1 along the bottom, running against y.
    data.vertices = {{{-0.5f, -0.5f, 0}, {0, 0, -1}, {0, 1}},
                     {{0.5f, -0.5f, 0}, {0, 0, -1}, {1, 1}},
                     {{0.5f, 0.5f, 0}, {0, 0, -1}, {1, 0}},
                     {{-0.5f, 0.5f, 0}, {0, 0, -1}, {0, 0}}};
    data.indices = {0, 1, 2, 0, 2, 3};
    return data;
}

// Uniform locations of one program, looked up once.
struct Program {
    GLuint id = 0;
    GLint model = -1, viewProjection = -1, normalMatrix = -1, baseColor = -1, mainTex = -1, hasTexture = -1,
          textureScale = -1, water = -1, time = -1, sunDirection = -1, sunColor = -1, ambient = -1,
          shadows = -1, shadowCount = -1, shells = -1, grassHeight = -1, playerPos = -1, grassTexture = -1,
          cutTexture = -1, hasGrassTexture = -1, hasCutTexture = -1, density = -1, cameraRight = -1,
          cameraUp = -1;

    // Needs id to be a linked program. A name the program does not use gives -1, and GL silently
    // ignores uniforms set at -1, which lets one struct serve four different programs.
    void Resolve() {
        auto at = [&](const char* name) { return glGetUniformLocation(id, name); };
        model = at("uModel"), viewProjection = at("uViewProjection"), normalMatrix = at("uNormalMatrix");
        baseColor = at("uBaseColor"), mainTex = at("uMainTex"), hasTexture = at("uHasTexture");
        textureScale = at("uTextureScale"), water = at("uWater"), time = at("uTime");
        sunDirection = at("uSunDirection"), sunColor = at("uSunColor"), ambient = at("uAmbient");
        shadows = at("uShadows"), shadowCount = at("uShadowCount"), shells = at("uShells");
        grassHeight = at("uGrassHeight"), playerPos = at("uPlayerPos"), grassTexture = at("uGrassTexture");
        cutTexture = at("uCutTexture"), hasGrassTexture = at("uHasGrassTexture");
        hasCutTexture = at("uHasCutTexture"), density = at("uDensity");
        cameraRight = at("uCameraRight"), cameraUp = at("uCameraUp");
    }
};

} // namespace

struct Renderer::Impl {
    Settings settings;
    Program mesh, grass, sprite, particle;
    std::array<GpuMesh, kMeshKindCount> meshes{};
    GpuMesh spriteQuad;
    GLuint particleVao = 0, particleBuffer = 0;
    size_t particleCapacity = 0; // instances the buffer holds
    // Must stay declared before textures, which is made from it: members are built in declaration
    // order and destroyed in reverse.
    GlTextures gpuTextures;
    TextureCache textures{gpuTextures};
    SceneGatherer gatherer;
    std::unique_ptr<WidgetPainter> painter;
    int drawCalls = 0;

    explicit Impl(const Settings& s)
        : settings(s), gatherer(SceneGatherer::Settings{s.grassShells, 0.12f, 16384}) {}

    // Also runs after a failed Build, when some names may still be 0; GL skips those. The context
    // must still be current, since the body calls into it.
    ~Impl() {
        painter.reset();
        for (GpuMesh& m : meshes) Free(m);
        Free(spriteQuad);
        glDeleteBuffers(1, &particleBuffer);
        glDeleteVertexArrays(1, &particleVao);
        for (GLuint p : {mesh.id, grass.id, sprite.id, particle.id}) glDeleteProgram(p);
    }

    bool Build(std::string* error) {
        mesh.id = Link(ShaderSources::kMeshVertex, ShaderSources::kMeshFragment, error);
        // Each link runs only if the one before it worked, so *error keeps the first failure and a
        // nonzero particle.id means all four programs exist.
        grass.id = mesh.id ? Link(ShaderSources::kGrassVertex, ShaderSources::kGrassFragment, error) : 0;
        sprite.id = grass.id ? Link(ShaderSources::kMeshVertex, ShaderSources::kSpriteFragment, error) : 0;
        particle.id =
            sprite.id ? Link(ShaderSources::kParticleVertex, ShaderSources::kParticleFragment, error) : 0;
        if (!particle.id) return false;
        for (Program* p : {&mesh, &grass, &sprite, &particle}) p->Resolve();
        for (int k = 0; k < kMeshKindCount; ++k)
            meshes[static_cast<size_t>(k)] = Upload(MeshFactory::Build(static_cast<MeshKind>(k)));
        spriteQuad = Upload(SpriteQuad());
        glGenVertexArrays(1, &particleVao);
        glGenBuffers(1, &particleBuffer);
        glBindVertexArray(particleVao);
        glBindBuffer(GL_ARRAY_BUFFER, particleBuffer);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance), nullptr);
        // A divisor of 1 steps the attribute once per particle, not once per vertex. No attribute
        // differs between the four corners, so the shader can tell them apart only by gl_VertexID.
        glVertexAttribDivisor(0, 1);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                              reinterpret_cast<void*>(offsetof(ParticleInstance, color)));
        glVertexAttribDivisor(1, 1);
        glBindVertexArray(0);
        // A missing painter fails the whole Build and leaves the destructor to release what was
        // made above.
        painter = WidgetPainter::Create(settings.fontPath, error);
        return painter != nullptr;
    }

    void Lighting(const Program& p, const DrawList& list) {
        glUniform3fv(p.sunDirection, 1, kSunDirection);
        glUniform3fv(p.sunColor, 1, kSunColor);
        glUniform3fv(p.ambient, 1, kAmbient);
        // Reads the casters as packed runs of four floats (x, z, radius, underside height), so a
        // ShadowCaster must stay exactly that. With no casters the count is 0 and nothing is sent.
        glUniform4fv(p.shadows, list.shadowCount, &list.shadows[0].x);
        glUniform1i(p.shadowCount, list.shadowCount);
    }

    void BindTexture(int unit, const std::shared_ptr<Texture>& texture) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, textures.Acquire(texture));
    }

    void DrawMesh(const MeshDraw& d, const Matrix4& viewProjection, float time) {
        const Program& p = mesh;
        const Material* material = d.material;
        Color base = material ? material->GetColor(kBaseColor) : Color::White();
        glUniformMatrix4fv(p.model, 1, GL_FALSE, d.model.m);
        glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, viewProjection.m);
        std::array<float, 9> normal = NormalMatrix(d.model);
        glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, normal.data());
        glUniform4f(p.baseColor, base.r, base.g, base.b, base.a);
        // _MainTex wins over _Color when a material has both. The shader is told which was found:
        // 0 for none, 1 for _MainTex, 2 for _Color.
        const PropertyId* textureId = nullptr;
        if (material && material->HasTexture(kMainTex))
            textureId = &kMainTex;
        else if (material && material->HasTexture(kLoadColor))
            textureId = &kLoadColor;
        glUniform1i(p.hasTexture, textureId == &kLoadColor ? 2 : textureId ? 1 : 0);
        if (textureId) {
            BindTexture(0, material->GetTexture(*textureId));
            Vector2 scale = material->GetTextureScale(*textureId);
            glUniform2f(p.textureScale, scale.x, scale.y);
        }
        glUniform1i(p.mainTex, 0);
        // Water has the same flat square as Quad, so this flag is what sets it apart in the draw.
        glUniform1i(p.water, d.kind == MeshKind::Water ? 1 : 0);
        glUniform1f(p.time, time);
        const GpuMesh& m = meshes[static_cast<size_t>(d.kind)];
        glBindVertexArray(m.vao);
        glDrawElements(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls;
    }

    // Draws all shells of a tile in a single call. Each instance is one layer, and d.instances
    // also goes out as uShells, so the shader can place layer gl_InstanceID among the total.
    void DrawGrass(const MeshDraw& d, const Matrix4& viewProjection, float time) {
        const Program& p = grass;
        const Material* material = d.material;
        Color base = material ? material->GetColor(kBaseColor) : Color::White();
        glUniformMatrix4fv(p.model, 1, GL_FALSE, d.model.m);
        glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, viewProjection.m);
        glUniform4f(p.baseColor, base.r, base.g, base.b, base.a);
        glUniform1i(p.shells, d.instances);
        glUniform1f(p.grassHeight, settings.grassHeight);
        glUniform1f(p.density, settings.bladeDensity);
        glUniform1f(p.time, time);
        Vector4 player = Shader::GetGlobalVector(kPlayerPos);
        glUniform3f(p.playerPos, player.x, player.y, player.z);
        bool hasGrass = material && material->HasTexture(kGrassTexture);
        bool hasCut = material && material->HasTexture(kCutTexture);
        glUniform1i(p.hasGrassTexture, hasGrass ? 1 : 0);
        glUniform1i(p.hasCutTexture, hasCut ? 1 : 0);
        if (hasGrass) BindTexture(0, material->GetTexture(kGrassTexture));
        if (hasCut) BindTexture(1, material->GetTexture(kCutTexture));
        glUniform1i(p.grassTexture, 0);
        glUniform1i(p.cutTexture, 1);
        const GpuMesh& m = meshes[static_cast<size_t>(MeshKind::GrassTile)];
        glBindVertexArray(m.vao);
        glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr, d.instances);
        ++drawCalls;
    }

    void DrawSprite(const SpriteDraw& d, const Matrix4& viewProjection) {
        const Program& p = sprite;
        // The size is applied to the quad first, then the object's transform: at width 2 and
        // height 1 the corner (0.5, 0.5) becomes (1, 0.5) before the object's own scale.
        Matrix4 model = d.model * Matrix4::TRS({0, 0, 0}, Quaternion::Identity(), {d.width, d.height, 1});
        glUniformMatrix4fv(p.model, 1, GL_FALSE, model.m);
        glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, viewProjection.m);
        std::array<float, 9> normal = NormalMatrix(model);
        glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, normal.data());
        glUniform4f(p.baseColor, d.color.r, d.color.g, d.color.b, d.color.a);
        // d.sprite is used unchecked because GatherSprites lists only renderers with a sprite and
        // a texture.
        BindTexture(0, d.sprite->GetTexture());
        glUniform1i(p.mainTex, 0);
        glBindVertexArray(spriteQuad.vao);
        glDrawElements(GL_TRIANGLES, spriteQuad.indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls;
    }

    void DrawParticles(const DrawList& list, const Matrix4& viewProjection) {
        if (list.particles.empty()) return;
        glBindBuffer(GL_ARRAY_BUFFER, particleBuffer);
        size_t bytes = list.particles.size() * sizeof(ParticleInstance);
        // Grows to twice the need so that a rising count does not reallocate each frame: 100
        // particles reserve 200, and the next growth comes at 201. glBufferData keeps the buffer's
        // name, so the vertex array made in Build still points at it.
        if (list.particles.size() > particleCapacity) {
            particleCapacity = list.particles.size() * 2;
            glBufferData(GL_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(particleCapacity * sizeof(ParticleInstance)), nullptr,
                         GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), list.particles.data());
        glUseProgram(particle.id);
        glUniformMatrix4fv(particle.viewProjection, 1, GL_FALSE, viewProjection.m);
        glUniform3f(particle.cameraRight, list.view.right.x, list.view.right.y, list.view.right.z);
        glUniform3f(particle.cameraUp, list.view.up.x, list.view.up.y, list.view.up.z);
        glBindVertexArray(particleVao);
        // Four strip vertices make the two triangles of one particle's quad.
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(list.particles.size()));
        ++drawCalls;
    }
};

Renderer::Renderer(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
// Defined here because unique_ptr can delete an Impl only where its type is complete.
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::Create(const Settings& settings, std::string* error) {
    auto impl = std::make_unique<Impl>(settings);
    // On failure impl goes out of scope and its destructor frees whatever Build had made.
    if (!impl->Build(error)) return nullptr;
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

void Renderer::Render(const Scene& scene, int framebufferWidth, int framebufferHeight, float canvasWidth,
                      float canvasHeight, float time, float dt, const InputOverlay& overlay) {
    Impl& r = *_impl;
    r.drawCalls = 0;
    // The list outlives the frame as a member, for LastDrawList. It holds plain pointers to
    // materials, sprites and widgets, so those may be followed only while the objects live.
    r.gatherer.Gather(scene, _drawList);
    const DrawList& list = _drawList;

    // A minimised window can report height 0, and the square aspect avoids dividing by it; 1920 x
    // 1080 gives 1.78.
    float aspect = framebufferHeight > 0
                       ? static_cast<float>(framebufferWidth) / static_cast<float>(framebufferHeight)
                       : 1.0f;
    Matrix4 viewProjection =
        Matrix4::Perspective(list.view.fieldOfView, aspect, list.view.nearPlane, list.view.farPlane) *
        Matrix4::View(list.view.eye, list.view.right, list.view.up, list.view.forward);

    glViewport(0, 0, framebufferWidth, framebufferHeight);
    glClearColor(r.settings.sky.r, r.settings.sky.g, r.settings.sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE); // meshes are seen from both sides; the view's handedness flips winding anyway
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    // The list is walked twice so that each program is selected, and its lighting set, once a
    // frame rather than at every change of kind.
    glUseProgram(r.mesh.id);
    r.Lighting(r.mesh, list);
    for (const MeshDraw& d : list.meshes)
        if (d.kind != MeshKind::GrassTile) r.DrawMesh(d, viewProjection, time);

    glUseProgram(r.grass.id);
    r.Lighting(r.grass, list);
    for (const MeshDraw& d : list.meshes)
        if (d.kind == MeshKind::GrassTile) r.DrawGrass(d, viewProjection, time);

    // Sprites and particles blend with what is already in the framebuffer, so they follow the
    // opaque passes. They are tested against depth but do not write it, so they never hide one
    // another through the depth test.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glUseProgram(r.sprite.id);
    for (const SpriteDraw& d : list.sprites) r.DrawSprite(d, viewProjection);
    r.DrawParticles(list, viewProjection);
    // Must be back on before the next frame, because glClear leaves the depth buffer untouched
    // while the mask is off.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);

    r.textures.Sweep();
    // Widgets lie over the scene whatever its depth. Paint returns its own draw-call count, which
    // joins the scene's.
    glDisable(GL_DEPTH_TEST);
    r.drawCalls += r.painter->Paint(list.widgets, canvasWidth, canvasHeight, framebufferWidth,
                                    framebufferHeight, dt, overlay, r.textures);
    _drawCalls = r.drawCalls;
}

void Renderer::ReadPixels(int width, int height, std::vector<uint8_t>& rgb) const {
    size_t row = static_cast<size_t>(width) * 3;
    rgb.resize(row * static_cast<size_t>(height));
    // With GL's default alignment of 4, a row of 5 pixels (15 bytes) would be padded to 16 and the
    // read would run past the buffer sized above.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    // OpenGL's rows run bottom up; pictures run top down.
    std::vector<uint8_t> swap(row);
    // Swaps rows from the outside in: with height 5, row 0 trades with 4 and 1 with 3, while row 2
    // stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = rgb.data() + static_cast<size_t>(y) * row;
        uint8_t* b = rgb.data() + static_cast<size_t>(height - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
}
