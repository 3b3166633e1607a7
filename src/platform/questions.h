#pragma once

#include <string_view>

namespace quaymark {

enum class MessageKind { Critical, Warning, Information, Question };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// Message boxes: what the user must know, and Yes/No questions. Texts are the
// program's own, CR LF line ends, 8-bit code page. The window shows boxes;
// the command line prints; tests answer from a queue.
class Questions {
  public:
    virtual ~Questions() = default;
    virtual MessageAnswer ShowMessage(MessageKind kind, std::string_view title,
                                      std::string_view text) = 0;
};

}  // namespace quaymark
