#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

struct BitmapFont;

enum class TextAlign { Left, Center, Right };

struct TextFlow {
    TextAlign align = TextAlign::Left;  // Of the lines among themselves.
    float wrapWidth = 0;                // 0: lines break only at "\n".
};

// UTF-8 text, anchored at its centre; its content size follows the text. The makers never return null.
class Label : public Node {
public:
    const std::string& text() const { return text_; }
    // Setting the text it already has costs nothing.
    void setText(const std::string& text);

protected:
    explicit Label(TextFlow flow);
    const TextFlow& flow() const { return flow_; }
    virtual void layOut() = 0;

private:
    std::string text_;
    TextFlow flow_;
};

// Text in a ".fnt" font.
class BitmapLabel : public Label {
public:
    explicit BitmapLabel(TextFlow flow = {}) : Label(flow) {}
    static BitmapLabel* create(const std::string& fontFile, const std::string& text, TextFlow flow = {});

    const std::string& fontFile() const { return fontFile_; }
    void setFont(const std::string& fontFile);

protected:
    void layOut() override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct PlacedGlyph {
        Rect pixels;
        Rect place;
    };

    std::string fontFile_;
    std::shared_ptr<const BitmapFont> font_;
    std::vector<PlacedGlyph> glyphs_;
};

// White text in the system's font, or in a fallback font when that lacks a character. Characters that neither has
// show as boxes.
class SystemLabel : public Label {
public:
    SystemLabel(int fontSize, TextFlow flow) : Label(flow), fontSize_(fontSize) {}
    static SystemLabel* create(const std::string& text, int fontSize, TextFlow flow = {});

protected:
    void layOut() override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    int fontSize_;
    Ptr<SpriteFrame> picture_;
};

}  // namespace engine
