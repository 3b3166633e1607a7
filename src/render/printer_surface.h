#pragma once

#include "render/painter_surface.h"

class QPrinter;

namespace quaymark {

// The program's printer as a Surface, as it was set up (page size, margins,
// orientation). KillDoc aborts the job; a printer writing a PDF file in place
// of a printer queue leaves no file behind either.
class PrinterSurface : public PainterSurface {
  public:
    explicit PrinterSurface(QPrinter& printer);

    void KillDoc() override;

  private:
    QPrinter& m_printer;
};

}  // namespace quaymark
