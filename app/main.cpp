#include <cstdio>

int main() {
  std::puts("brimble: the client is not assembled yet; only the engine and its tests exist.");
  return 0;
}
