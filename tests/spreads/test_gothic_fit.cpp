// SPDX-License-Identifier: GPL-2.0-or-later
// Every text drawn in the stroked font ends inside the text area (x <= 634).

#include <gtest/gtest.h>

#include "app/notices.h"
#include "catalogue/help_pages.h"
#include "catalogue/spreads.h"
#include "deck/card_record.h"
#include "platform/fonts.h"
#include "spreads/info_page.h"

namespace corvalet {
namespace {

using platform::fonts::gothic_width;

TEST(GothicFit, TitlesStayInsideTheTextArea) {
  constexpr int kRightEdge = 634;
  for (const auto& card : deck::kCardCatalogue) {
    EXPECT_LE(230 + gothic_width(card.title), kRightEdge) << card.title;
    EXPECT_LE(230 + gothic_width(card.subtitle), kRightEdge) << card.subtitle;
  }
  for (const auto& spread : catalogue::spreads())
    EXPECT_LE(200 + gothic_width(spread.help.title), kRightEdge) << spread.help.title;
  EXPECT_LE(200 + gothic_width(spreads::kInfoPageText.title), kRightEdge);
  EXPECT_LE(200 + gothic_width(app::kNoticePage.heading), kRightEdge);
}

}  // namespace
}  // namespace corvalet
