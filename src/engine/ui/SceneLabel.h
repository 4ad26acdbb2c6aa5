#pragma once

#include "engine/render/SceneQuads.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"

/// Rich text standing in the scene, centred on its node, to be read by one who looks along the node's +z.
class SceneLabel : public SceneQuads {
public:
    std::string Text;
    Asset<::Font> Font{"Bold"};
    /// In metres.
    float FontSize = 0.3f;
    Color Tint{1};
    /// See TextLayout::Ink.
    float Shading = 0.25f;
    float Outline = 0.07f;
    /// No mesh hides it.
    bool OnTop = true;

    void Describe(Fields& fields) override;
    void Draw(QuadBatch& batch, const Camera& camera) override;
    bool IsOnTop() const override { return OnTop; }

private:
    TextLayout _layout;
};
