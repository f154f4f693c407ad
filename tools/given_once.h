#pragma once

#include <string>
#include <string_view>
#include <vector>

// The options of a command line, each of which may be given once: a second value would silently
// win over the first (or a switch given twice hide a typing slip), and the run would not be the
// one the command seems to ask for. The tools refuse the second with the same words.
class GivenOnce {
public:
    // Notes the option; false when it was given before.
    bool Note(std::string_view option)
    {
        for (const std::string& earlier : given_)
            if (earlier == option)
                return false;
        given_.emplace_back(option);
        return true;
    }

    // The refusal of a repeated option.
    static std::string Repeated(std::string_view option)
    {
        return std::string(option) + " is given more than once";
    }

private:
    std::vector<std::string> given_;
};
