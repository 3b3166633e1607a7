#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quaymark::test {

// A JSON document as the tests read team-written expectations: enough of the
// format for objects, arrays, strings, numbers, true, false and null.
class JsonValue {
  public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    // Throws std::runtime_error on text that is not JSON.
    static JsonValue Parse(std::string_view text);

    Kind kind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }
    bool Has(const std::string& key) const;
    // The member, or a null value when the object lacks it.
    const JsonValue& operator[](const std::string& key) const;
    const JsonValue& operator[](std::size_t index) const { return m_items.at(index); }
    std::size_t size() const { return m_kind == Kind::Object ? m_members.size() : m_items.size(); }

    const std::string& Text() const { return m_text; }
    double Number() const { return m_number; }
    bool Bool() const { return m_bool; }

  private:
    class Parser;

    Kind m_kind = Kind::Null;
    bool m_bool = false;
    double m_number = 0;
    std::string m_text;
    std::vector<JsonValue> m_items;
    std::map<std::string, JsonValue> m_members;
};

}  // namespace quaymark::test
