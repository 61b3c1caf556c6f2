/*
 * Runs the callback before Initialize returns, and skips an empty one.
 */
#include "shop/controller/shop_controller.h"

namespace brimble {

void ShopController::Initialize(std::function<void()> callback) {
  if (callback) callback();
}

}  // namespace brimble
