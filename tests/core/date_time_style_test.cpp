/*
 * Tests FixedDateTimeStyle. The long date gives the weekday, the day without a leading zero, the
 * month name and the year, and it is empty for a day or month that does not exist; the short time
 * pads hours and minutes to two digits.
 */
#include "platform/date_time_style.h"

#include <gtest/gtest.h>

namespace quaymark {
namespace {

TEST(FixedDateTimeStyle, ReadableEnglishDateAndTime) {
    const DateTimeStyle style = FixedDateTimeStyle();
    EXPECT_EQ(style.longDate(2007, 5, 12), "Saturday, 12 May 2007");
    EXPECT_EQ(style.longDate(2024, 2, 29), "Thursday, 29 February 2024");
    EXPECT_EQ(style.longDate(2000, 1, 2), "Sunday, 2 January 2000");
    EXPECT_EQ(style.longDate(2023, 2, 29), "");
    EXPECT_EQ(style.longDate(2023, 13, 1), "");
    EXPECT_EQ(style.shortTime(12, 30), "12:30");
    EXPECT_EQ(style.shortTime(9, 5), "09:05");
}

}  // namespace
}  // namespace quaymark
