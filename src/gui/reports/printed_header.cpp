/*
 * Builds the plan's page header texts from the program's version and the current date and time,
 * each formatted in the default locale's short form and converted to the code page.
 */
#include "gui/reports/printed_header.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QTime>

#include "gui/common/code_page_text.h"
#include "session/list_paged_report.h"

namespace quaymark {

PageHeaderTexts PrintedPlanHeader(const Workspace& workspace) {
    const QLocale locale;
    return PlanHeaderTexts(workspace, ToCodePage(QCoreApplication::applicationVersion()),
                           ToCodePage(locale.toString(QDate::currentDate(), QLocale::ShortFormat)),
                           ToCodePage(locale.toString(QTime::currentTime(), QLocale::ShortFormat)));
}

}  // namespace quaymark
