#include "locale_date_time_style.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include "gui/common/code_page_text.h"

namespace quaymark {

DateTimeStyle LocaleDateTimeStyle() {
    // Without a configured locale Qt's short time has seconds; the core's
    // readable form is the better default then.
    if (QLocale().language() == QLocale::C) return FixedDateTimeStyle();
    return DateTimeStyle{[](int year, int month, int day) {
                             const QDate date(year, month, day);
                             return date.isValid()
                                        ? ToCodePage(QLocale().toString(date, QLocale::LongFormat))
                                        : std::string();
                         },
                         [](int hour, int minute) {
                             const QTime time(hour, minute);
                             return time.isValid()
                                        ? ToCodePage(QLocale().toString(time, QLocale::ShortFormat))
                                        : std::string();
                         }};
}

}  // namespace quaymark
