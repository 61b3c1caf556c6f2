#pragma once
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/text/text_engine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace eng::ui {

class EventSystem;

// Text laid out by the app's text engine in the node's rectangle. The graphic's colour is the
// text's colour; rich-text colour tags override it per run.
class Text : public Graphic, public ILayoutElement {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  const text::TextStyle& style() const { return style_; }
  void SetStyle(const text::TextStyle& style) { style_ = style; }
  void SetFontSize(float size) { style_.fontSize = size; }
  void SetBold(bool bold) { style_.bold = bold; }
  void SetAlignment(text::HAlign h, text::VAlign v = text::VAlign::Middle) {
    style_.align = h;
    style_.valign = v;
  }
  void SetWrap(bool wrap) { style_.wrap = wrap; }
  // Off for text that comes from players or servers: tags show as typed.
  void SetRichText(bool on) { style_.richText = on; }
  void SetAutoSize(bool on, float minSize = 18, float maxSize = 72) {
    style_.autoSize = on;
    style_.minSize = minSize;
    style_.maxSize = maxSize;
  }
  void SetOverflow(text::Overflow o) { style_.overflow = o; }
  void SetLineSpacing(float s) { style_.lineSpacing = s; }
  void SetDirection(text::TextDirection d) { style_.direction = d; }

  float preferredWidth() const override;
  float preferredHeight() const override;

  // Horizontal extent of the laid-out glyphs in local space (empty text: an empty range at
  // the alignment's edge).
  void TextExtent(float* left, float* right) const;
  // The layout for the current rectangle, or null without a text engine. Valid until the
  // engine lays out something else.
  const text::TextLayout* CurrentLayout() const;

  void PopulateMesh(MeshBuilder& mesh, const Rect& rect, const DrawContext& context) override;

 private:
  text::TextEngine* engine() const;
  text::TextStyle LayoutStyle() const;

  std::string text_;
  text::TextStyle style_;
  mutable Handle<EventSystem> eventSystem_;
};

// The base direction of the first paragraph of `utf8`, as the text engine lays it out (Auto: the
// first strong character decides; without one, right to left).
bool IsRightToLeft(std::string_view utf8, text::TextDirection direction);

}  // namespace eng::ui
