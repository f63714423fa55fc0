#pragma once

#include <string>
#include <string_view>

/// A new, empty folder that goes with this object. Every test also has one as its `Paths::Home`.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return m_path; }
    std::string operator/(std::string_view name) const;

private:
    std::string m_path;
};
