#pragma once
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"

namespace brimble {

// One pooled row of a scroll list: its item component, its rectangle and the 1-based index of
// the data item it shows.
struct ObjectPoolingData {
  eng::Handle<eng::Component> Component;
  eng::Handle<eng::ui::RectTransform> Obj;
  int Id = 0;
};

// Each row's item component, looked up once per row.
using RowComponentCache =
    std::unordered_map<const eng::ui::RectTransform*, eng::Handle<eng::Component>>;

namespace pooling {

// Logs that a pooled row lacks the item component `typeName`, in this line.
std::string MissingComponentLine(std::string_view typeName);
void LogMissingComponent(const std::string& typeName);
std::string TypeName(const std::type_info& type);

// Whether the row's pivot lies inside `area` on screen. A missing row logs "Target is null".
bool IsOnScreen(const eng::ui::RectTransform* row, const eng::ui::RectTransform& area);

// Numbers the rows 1, 2, 3 ... with their item components of type T into `out`. False (and
// logged) when a row is gone or has no T.
template <class T>
bool CollectRows(const std::vector<eng::Handle<eng::ui::RectTransform>>& objects,
                 RowComponentCache& cache, std::vector<ObjectPoolingData>& out) {
  out.clear();
  for (const auto& handle : objects) {
    eng::ui::RectTransform* row = handle.get();
    T* item = nullptr;
    if (row) {
      auto it = cache.find(row);
      if (it != cache.end()) {
        item = dynamic_cast<T*>(it->second.get());
        if (item && &item->gameObject() != &row->gameObject()) item = nullptr;
      }
      if (!item) {
        item = row->gameObject().template GetComponent<T>();
        if (item) cache[row] = item;
      }
    }
    if (!item) {
      out.clear();
      LogMissingComponent(TypeName(typeid(T)));
      return false;
    }
    out.push_back({item, row, static_cast<int>(out.size()) + 1});
  }
  return true;
}

}  // namespace pooling
}  // namespace brimble
