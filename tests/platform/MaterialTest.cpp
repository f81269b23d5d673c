/*
 * Covers how drawing properties are named, stored and shared. A PropertyId stands for a name and
 * is the key both for a Material's own values and for the process-wide Shader vectors.
 * MeshRenderer draws its shared material until GetMaterial is called, which gives that renderer a
 * private copy to change.
 */
#include "platform/Material.h"

#include "platform/MeshRenderer.h"
#include "platform/Runtime.h"
#include "platform/Shader.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(PropertyIdTest, TheSameNameGivesTheSameId) {
    PropertyId cut("Cut_texture");
    // Joined at run time, so the match must come from the text and not from the address of one
    // literal.
    PropertyId again(std::string("Cut_") + "texture");
    PropertyId grass("GrassTexture");
    EXPECT_EQ(cut, again);
    EXPECT_NE(cut, grass);
    EXPECT_EQ(cut.Name(), "Cut_texture");
    EXPECT_EQ(grass.Name(), "GrassTexture");
}

TEST(MaterialTest, PropertiesAreKeptPerIdWithDefaultsWhenUnset) {
    PropertyId cut("Cut_texture"), grass("GrassTexture"), color("_Color");
    Material m;
    // Reading an unset property gives a neutral default: no texture, scale 1, white, or a zero
    // vector.
    EXPECT_EQ(m.GetTexture(cut), nullptr);
    EXPECT_EQ(m.GetTextureScale(color), Vector2(1, 1));
    EXPECT_EQ(m.GetColor(color), Color::White());
    EXPECT_EQ(m.GetVector(color), Vector4());

    auto mask = std::make_shared<Texture>(2, 2);
    auto grassPicture = std::make_shared<Texture>(2, 2);
    m.SetTexture(cut, mask);
    m.SetTexture(grass, grassPicture);
    m.SetTextureScale(color, {3, 1});
    m.SetColor(color, Color(0.25f, 0.5f, 0.75f, 1));
    m.SetVector(cut, {1, 2, 3, 4});
    EXPECT_EQ(m.GetTexture(cut), mask);
    EXPECT_EQ(m.GetTexture(grass), grassPicture);
    EXPECT_EQ(m.GetTextureScale(color), Vector2(3, 1));
    // The scale was set under _Color only, so this id still has the default.
    EXPECT_EQ(m.GetTextureScale(cut), Vector2(1, 1));
    EXPECT_EQ(m.GetColor(color), Color(0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(m.GetVector(cut), Vector4(1, 2, 3, 4));

    m.SetTexture(cut, grassPicture); // replaces, does not add
    EXPECT_EQ(m.GetTexture(cut), grassPicture);
    // Setting null removes the entry and leaves other ids in place.
    m.SetTexture(cut, nullptr);
    EXPECT_FALSE(m.HasTexture(cut));
    EXPECT_TRUE(m.HasTexture(grass));
}

TEST(ShaderTest, GlobalVectorsAreSharedByIdAndZeroUntilSet) {
    PropertyId playerPos("_PlayerPos");
    // Global vectors outlast a test, so this name must not be set anywhere else in the process.
    PropertyId never("ShaderTest.NeverSet");
    Shader::SetGlobalVector(playerPos, {1, 2, 3, 0});
    EXPECT_EQ(Shader::GetGlobalVector(PropertyId("_PlayerPos")), Vector4(1, 2, 3, 0));
    EXPECT_EQ(Shader::GetGlobalVector(never), Vector4());
}

TEST(MeshRendererTest, GetMaterialCopiesTheSharedMaterialOnce) {
    PropertyId color("_Color");
    Scene scene;
    auto shared = std::make_shared<Material>();
    shared->SetColor(color, Color::Black());
    MeshRenderer& a = scene.CreateObject("A").Add<MeshRenderer>();
    MeshRenderer& b = scene.CreateObject("B").Add<MeshRenderer>();
    a.sharedMaterial = shared;
    b.sharedMaterial = shared;
    scene.Wake();

    // Nothing has asked for a private material yet, so the shared one is drawn.
    EXPECT_EQ(a.DrawnMaterial(), shared.get());
    Material& own = a.GetMaterial();
    EXPECT_EQ(&own, &a.GetMaterial()) << "the same instance on every call";
    EXPECT_NE(&own, shared.get());
    EXPECT_EQ(a.DrawnMaterial(), &own);
    own.SetColor(color, Color::White());
    EXPECT_EQ(shared->GetColor(color), Color::Black()) << "the shared material is untouched";
    // The second renderer still draws the shared material, so the change through the first must
    // not reach it.
    EXPECT_EQ(b.DrawnMaterial()->GetColor(color), Color::Black());

    // With no shared material there is nothing to copy, and GetMaterial creates one with default
    // values.
    MeshRenderer& bare = scene.CreateObject("Bare").Add<MeshRenderer>();
    EXPECT_EQ(bare.DrawnMaterial(), nullptr);
    EXPECT_EQ(bare.GetMaterial().GetColor(color), Color::White());
}

} // namespace
