// The parser of the format notation (see format.h), written so that it also
// runs at compile time: the one parser behind FormatText, which checks every
// format literal when the program is compiled, Format, which keeps the
// parsed nodes for writing, and FixedLayout, which reads by them.
//
// Besides what is not a format, it refuses every text that could make a
// write go on without end: a repeat count of zero, a number beyond int,
// groups nested deeper than kMaxDepth, and a format with data items whose
// part taken again for values left over (from its last top-level group, or
// from its start) has none. Every pass through that part then takes a value
// or ends the write, so every write ends. (A format with no data items at
// all is refused values when it is written.) It also refuses a text that
// asks for more than kMaxWork steps around one value (see work_of), such as
// nested repeats of a group that writes nothing: such a write would end,
// but not in the life of the run.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::detail {

struct Node {
  enum Kind : std::uint8_t { literal, a, i, f, x, t, slash, dollar, open, close };
  constexpr explicit Node(Kind k = literal) : kind(k) {}
  Kind kind;
  int repeat = 1;    // items and groups; for x the count of blanks
  int w = 0;         // field width; a without width: 0
  int d = 0;         // decimals of f; for t the column
  // A literal's characters, as a stretch of the format text: no string is
  // made while parsing, so that the parser runs at compile time under every
  // compiler. A doubled quote inside a literal ends its stretch after the
  // first of the two, and the rest of the literal is a node of its own.
  std::size_t text_at = 0;
  std::size_t text_size = 0;
};

struct ParsedFormat {
  std::vector<Node> nodes;     // without the outer brackets
  std::size_t reversion = 0;   // node where a format taken again starts
  bool has_items = false;      // any a, i or f at all
};

// Groups nested deeper than this are refused.
inline constexpr int kMaxDepth = 32;

// The most work a format may ask for around one value: characters written
// or skipped, and steps through its nodes. The widest format of the
// programs asks for about a hundred.
inline constexpr long long kMaxWork = 1LL << 24;

// A text that is not a format, or one that could write without end: throws
// std::invalid_argument naming the text and `why`. Not constexpr on purpose:
// reached while a literal is checked at compile time, it stops the build,
// and the compiler's error shows the line that calls it, with its reason.
[[noreturn]] void format_text_refused(std::string_view text, const char* why);

class FormatParser {
 public:
  constexpr explicit FormatParser(std::string_view text) : text_(text) {}

  constexpr ParsedFormat parse() {
    ParsedFormat out;
    std::vector<Node>& nodes = out.nodes;
    skip_blanks();
    if (!eat('(')) format_text_refused(text_, "no opening bracket");
    std::vector<std::size_t> opens;
    for (;;) {
      skip_blanks();
      if (pos_ >= text_.size()) format_text_refused(text_, "no closing bracket");
      const char c = text_[pos_];
      if (c == ',') {
        ++pos_;
        continue;
      }
      if (c == ')') {
        ++pos_;
        if (opens.empty()) break;
        opens.pop_back();
        nodes.push_back(Node(Node::close));
        continue;
      }
      if (c == '/') {
        ++pos_;
        nodes.push_back(Node(Node::slash));
        continue;
      }
      if (c == '$') {
        ++pos_;
        nodes.push_back(Node(Node::dollar));
        continue;
      }
      if (c == '\'' || c == '"') {
        quoted(c, nodes);
        continue;
      }
      int count = 1;
      const bool has_count = is_digit(c);
      if (has_count) {
        count = number();
        if (count == 0) format_text_refused(text_, "a repeat count of zero");
        skip_blanks();
      }
      if (pos_ >= text_.size()) format_text_refused(text_, "ends after a count");
      const char k = lower(text_[pos_++]);
      if (k == '(') {
        if (opens.size() == kMaxDepth) format_text_refused(text_, "groups nested too deeply");
        if (opens.empty()) out.reversion = nodes.size();
        opens.push_back(nodes.size());
        Node open(Node::open);
        open.repeat = count;
        nodes.push_back(open);
        continue;
      }
      Node node;
      node.repeat = count;
      switch (k) {
        case 'x':
          node.kind = Node::x;
          break;
        case 'a':
          node.kind = Node::a;
          skip_blanks();
          if (pos_ < text_.size() && is_digit(text_[pos_])) node.w = number();
          break;
        case 'i':
          node.kind = Node::i;
          node.w = required_number();
          break;
        case 'f':
          node.kind = Node::f;
          node.w = required_number();
          skip_blanks();
          if (!eat('.')) format_text_refused(text_, "f without decimals");
          node.d = required_number();
          break;
        case 't':
          if (has_count) format_text_refused(text_, "count before t");
          node.kind = Node::t;
          node.d = required_number();
          if (node.d < 1) format_text_refused(text_, "t0");
          break;
        default:
          format_text_refused(text_, "unknown edit descriptor");
      }
      nodes.push_back(node);
    }
    skip_blanks();
    if (pos_ != text_.size()) format_text_refused(text_, "text after the closing bracket");

    bool items_taken_again = false;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
      if (is_item(nodes[k].kind)) {
        out.has_items = true;
        if (k >= out.reversion) items_taken_again = true;
      }
    }
    if (out.has_items && !items_taken_again) {
      format_text_refused(text_, "no item in the part taken again for values left over");
    }
    if (work_of(nodes) > kMaxWork) format_text_refused(text_, "too much work around one value");
    return out;
  }

  static constexpr bool is_item(Node::Kind k) { return k == Node::a || k == Node::i || k == Node::f; }

  // One pass through the format, counting a node's characters (a field's
  // width, a literal's length, the blanks of nX, the column of tN) or one
  // step, whichever is more, and a group without data items as often as
  // it repeats. A group with an item is counted once: each of its passes
  // takes a value or ends the write, and so does each repeat of an item.
  // Between two values a write then does at most a few times this much.
  // Saturates just above kMaxWork.
  static constexpr long long work_of(const std::vector<Node>& nodes) {
    struct Group {
      long long repeat = 1, work = 0;
      bool has_items = false;
    };
    Group stack[kMaxDepth + 1];
    int depth = 0;
    const auto add = [](long long a, long long b) { return a + b > kMaxWork ? kMaxWork + 1 : a + b; };
    for (const Node& n : nodes) {
      Group& g = stack[depth];
      switch (n.kind) {
        case Node::open:
          stack[++depth] = Group{n.repeat, 0, false};
          continue;
        case Node::close: {
          const Group inner = stack[depth--];
          Group& outer = stack[depth];
          const long long pass = add(inner.work, 1);
          const long long all = inner.has_items ? pass
                                : pass > kMaxWork / inner.repeat ? kMaxWork + 1
                                                                 : pass * inner.repeat;
          outer.work = add(outer.work, all);
          outer.has_items = outer.has_items || inner.has_items;
          continue;
        }
        case Node::literal: g.work = add(g.work, n.text_size > 0 ? static_cast<long long>(n.text_size) : 1); break;
        case Node::x: g.work = add(g.work, n.repeat); break;
        case Node::t: g.work = add(g.work, n.d); break;
        case Node::a:
        case Node::i:
        case Node::f:
          g.work = add(g.work, n.w > 0 ? n.w : 1);
          g.has_items = true;
          break;
        default: g.work = add(g.work, 1); break;
      }
    }
    return stack[0].work;
  }

 private:
  static constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
  static constexpr char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

  constexpr void skip_blanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  }
  constexpr bool eat(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  constexpr int number() {
    long long v = 0;
    while (pos_ < text_.size() && is_digit(text_[pos_])) {
      v = v * 10 + (text_[pos_] - '0');
      if (v > INT_MAX) format_text_refused(text_, "a number beyond int");
      ++pos_;
    }
    return static_cast<int>(v);
  }
  constexpr int required_number() {
    skip_blanks();
    if (pos_ >= text_.size() || !is_digit(text_[pos_])) format_text_refused(text_, "width missing");
    return number();
  }
  // The quoted text at the position, as literal nodes.
  constexpr void quoted(char q, std::vector<Node>& nodes) {
    ++pos_;
    Node lit(Node::literal);
    lit.text_at = pos_;
    for (;;) {
      if (pos_ >= text_.size()) format_text_refused(text_, "unterminated text");
      if (text_[pos_] == q) {
        const bool doubled = pos_ + 1 < text_.size() && text_[pos_ + 1] == q;
        lit.text_size = pos_ + (doubled ? 1 : 0) - lit.text_at;
        nodes.push_back(lit);
        pos_ += doubled ? 2 : 1;
        if (!doubled) return;
        lit.text_at = pos_;
        continue;
      }
      ++pos_;
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

constexpr ParsedFormat parse_format(std::string_view text) { return FormatParser(text).parse(); }

}  // namespace platform::detail
