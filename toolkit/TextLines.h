#pragma once

#include <string>
#include <vector>

// Lines of text as the toolkit hands them out, the same on every platform: in a text box (Memo)
// each line is followed by a line break, and a text leaves the toolkit (the memo's text, the
// clipboard) with every break as carriage return + line feed. Here the breaks are '\n'; a
// platform that keeps CR LF itself converts at its edge.
namespace tk {

// The lines, each followed by a line break.
std::string memoTextOf(const std::vector<std::string>& lines);

// What addLine puts after the text there is: a break first where its last line is still open
// (typed text), then the line and its break.
std::string memoLineAfter(const std::string& textBefore, const std::string& line);

// Every line break ('\n') as carriage return + line feed.
std::string withCrLf(const std::string& text);

} // namespace tk
