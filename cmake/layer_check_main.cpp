// SPDX-License-Identifier: GPL-2.0-or-later
// Linked with one layer library taken whole and the layers below it; it is
// never run. It links only when the layer calls nothing above itself.
int main() {
  return 0;
}
