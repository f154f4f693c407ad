#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// What a command-line tool printed and how it ended.
struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string errors;
};

// Runs the tool with the arguments (a shell word list) and collects stdout and stderr. Each run has
// its own file for stderr, so tests may run side by side.
inline ToolRun RunTool(const std::string& tool, const std::string& arguments)
{
    char errorFile[] = "/tmp/vantrell-tool-stderr-XXXXXX";
    const int descriptor = mkstemp(errorFile);
    if (descriptor >= 0)
        close(descriptor);
    const std::string command = tool + " " + arguments + " 2>" + errorFile;
    ToolRun run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            run.out.append(buffer, n);
        const int status = pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream in(errorFile);
    run.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::remove(errorFile);
    return run;
}
