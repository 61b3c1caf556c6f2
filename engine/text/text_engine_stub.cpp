// Placeholder until shaping lands: lays nothing out, so UI code can build against the interface.
#include "engine/text/text_engine.h"

namespace eng::text {
namespace {

class EmptyTextEngine : public TextEngine {
 public:
  // Ignores the text and the box. The same layout_ is returned each time, so a later call changes
  // the font size seen through an earlier reference.
  const TextLayout& Layout(std::string_view, const TextStyle& style, float, float) override {
    layout_.fontSize = style.fontSize;
    return layout_;
  }
  float PreferredWidth(std::string_view, const TextStyle&) override { return 0; }
  float PreferredHeight(std::string_view, const TextStyle&, float) override { return 0; }
  const std::vector<AtlasPage>& pages() const override { return pages_; }

 private:
  TextLayout layout_;
  std::vector<AtlasPage> pages_;
};

}  // namespace

// text_engine.cpp defines this function too, so a program can link only one of the two files.
std::unique_ptr<TextEngine> TextEngine::CreateDefault() { return std::make_unique<EmptyTextEngine>(); }

std::unique_ptr<TextEngine> TextEngine::Create(const std::string&, const std::string&) {
  return std::make_unique<EmptyTextEngine>();
}

// Copies the text with '<' left as it is.
std::string EscapeRichText(std::string_view utf8) { return std::string(utf8); }

}  // namespace eng::text
