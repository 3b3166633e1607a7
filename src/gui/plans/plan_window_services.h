#pragma once

#include <QString>
#include <optional>

#include "reports/surface.h"

class QWidget;

namespace quaymark {

struct TextSetting;

class FileDialogs;
class MessageBoxes;
class PagedReport;
class PrintTargets;
struct Workspace;

// The platform's colour dialog; tests answer without a person.
class ColourPicker {
  public:
    virtual ~ColourPicker() = default;
    // The chosen colour, or nothing when the user cancels.
    virtual std::optional<BgrColor> Pick(QWidget* parent, BgrColor initial) = 0;
};

class QtColourPicker : public ColourPicker {
  public:
    std::optional<BgrColor> Pick(QWidget* parent, BgrColor initial) override;
};

// The least a plan window may be dragged to: its bars and a bay stay usable.
inline constexpr int kPlanWindowLeastWidth = 480;
inline constexpr int kPlanWindowLeastHeight = 320;

// What the plan windows work with besides themselves.
struct PlanWindowServices {
    Workspace& workspace;
    MessageBoxes& boxes;
    FileDialogs& files;
    PrintTargets& printTargets;
    ColourPicker& colours;
};

// Prints every page of a plan through the print job, saying title while the
// pages go; false when nothing was printed.
bool PrintPlan(QWidget* owner, PlanWindowServices& services, PagedReport& report,
               const QString& title);

// Asks for a PDF file and writes every page of the plan into it.
void SavePlanPdf(QWidget* owner, PlanWindowServices& services, PagedReport& report);

// A plan window's remembered zoom, as its box shows it ("60%").
QString ReadPlanZoom(const Workspace& workspace, const TextSetting& zoom);

}  // namespace quaymark
