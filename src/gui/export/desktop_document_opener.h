#pragma once

#include "platform/document_opener.h"

namespace quaymark {

// The desktop's default application for the file's type.
class DesktopDocumentOpener : public DocumentOpener {
  public:
    bool OpenDocument(const std::filesystem::path& file) override;
};

}  // namespace quaymark
