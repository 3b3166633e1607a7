/*
 * Helpers for tests that call outside programs. ProgramOnPath lets a test skip when a tool is
 * missing, RunProgram runs a shell command and collects what it prints, and Quoted turns a path
 * into a single shell word.
 */
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace quaymark::test {

// True when a program of that name is on the PATH.
inline bool ProgramOnPath(std::string_view name) {
    const char* path = std::getenv("PATH");
    // An unset PATH counts as empty, so nothing is found.
    std::string_view rest = path != nullptr ? path : "";
    while (!rest.empty()) {
        // Entries are split on ':' only; an empty entry leaves the bare name, which is then looked
        // up in the current folder.
        const std::size_t colon = rest.find(':');
        const std::filesystem::path candidate =
            std::filesystem::path(rest.substr(0, colon)) / std::string(name);
        // The error_code overload makes an unreadable directory count as no match instead of
        // throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return true;
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return false;
}

struct ProgramRun {
    int status = -1;
    std::string output;
};

// Runs a shell command and gathers its standard output.
inline ProgramRun RunProgram(const std::string& command) {
    ProgramRun run;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, read);
    // status stays -1 when popen fails; otherwise it holds pclose's wait status, not the plain
    // exit code.
    run.status = ::pclose(pipe);
    return run;
}

// Single quotes for the shell.
inline std::string Quoted(const std::filesystem::path& path) {
    std::string quoted = "'";
    // Each single quote becomes '\'' (close, escaped quote, reopen), so it's turns into 'it'\''s'.
    for (char c : path.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace quaymark::test
