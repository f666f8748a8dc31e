#pragma once

// Files for the tests and the timing programs.

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A program file's bytes: the header line, then the given number of lines
// that repeat the texts in turn, CR LF after every line.
inline std::string RepeatingProgram(int lines, const std::vector<std::string>& texts)
{
    std::string bytes = "Inhalt\r\n";
    for (int line = 0; line < lines; ++line)
        bytes.append(texts[static_cast<std::size_t>(line) % texts.size()]).append("\r\n");
    return bytes;
}

// Runs work in a forked child and hands back the text it returned, so a test
// can lower a resource limit for the child alone.
inline std::string InChildProcess(const std::function<std::string()>& work)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return "(no pipe)";
    pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        std::string result = work();
        (void)!::write(fds[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string result;
    char buffer[256];
    for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(got));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return result;
}
