/*
 * Turns a parsed format and a list of values into text appended to a string. The Format
 * constructor parses the text once into nodes. write walks those nodes with a stack of group
 * frames and hands each data item to a FormatWriter. The writer fills the current record, takes
 * values in order from the Args, and stops at the first item with no value left. When the nodes
 * run out and values remain, the record ends and the walk restarts at the reversion node. format()
 * keeps one parsed Format per distinct text in a cache guarded by a mutex and returns a reference
 * to it.
 */
#include "platform/format.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "platform/fields.h"

namespace platform {

using detail::Node;

// A scalar supplies one value; an empty span supplies none, which skip_empty_args relies on to
// pass it over.
std::size_t Arg::size() const {
  switch (kind_) {
    case Kind::singles: return fs_.size();
    case Kind::reals: return ds_.size();
    case Kind::integers: return is_.size();
    default: return 1;
  }
}

// ---------------------------------------------------------------------------
// Parsing

namespace detail {

// The message carries the whole text and the reason, e.g. "bad format (i): width missing".
void format_text_refused(std::string_view text, const char* why) {
  throw std::invalid_argument("bad format " + std::string(text) + ": " + why);
}

}  // namespace detail

Format::Format(std::string_view text) : text_(text) {
  detail::ParsedFormat parsed = detail::parse_format(text_);
  nodes_ = std::move(parsed.nodes);
  reversion_ = parsed.reversion;
  has_items_ = parsed.has_items;
}

// ---------------------------------------------------------------------------
// Writing

class FormatWriter {
 public:
  FormatWriter(std::string& out, Args args) : out_(out), args_(args) {
    arg_ = args_.begin();
    // Skipping empty spans here makes has_value false at once when nothing is given, so
    // "(i5,12000f8.3)" with {1850, empty span} writes " 1850" and stops.
    skip_empty_args();
  }

  bool has_value() const { return arg_ != args_.end(); }

  // The record being built: characters from rec_start_ on in out_, with the
  // position pos_ relative to it.
  void start_record() {
    // Positions are counted from where this write began in out_, not from the last line feed
    // already there, so tN counts from the start of the write.
    rec_start_ = out_.size();
    pos_ = 0;
  }
  void end_record() { out_ += '\n'; start_record(); }

  // Room for n characters at the position; returns where to write them.
  char* field(std::size_t n) {
    // Blanks are added only past the current end; a field behind it, reached after tN moved back,
    // overwrites in place: "('abcdef',t3,'X')" gives "abXdef".
    const std::size_t at = rec_start_ + pos_;
    const std::size_t end = at + n;
    if (out_.size() < end) out_.resize(end, ' ');
    pos_ += n;
    return out_.data() + at;
  }
  char* field(int w) { return field(static_cast<std::size_t>(w)); }
  void move_to(std::size_t column) { pos_ = column; }
  void skip(int n) { pos_ += static_cast<std::size_t>(n); }

  void literal(std::string_view s) {
    std::memcpy(field(s.size()), s.data(), s.size());
  }

  void text_field(int w) {
    const Arg& a = *arg_;
    if (a.kind_ != Arg::Kind::text) throw std::invalid_argument("a edit descriptor given a number");
    std::string_view s = a.s_;
    // Plain a (w 0) writes the whole text, a longer text keeps its leftmost w characters, and a
    // shorter one is right-justified.
    if (w == 0) {
      std::memcpy(field(s.size()), s.data(), s.size());
    } else if (static_cast<int>(s.size()) >= w) {
      std::memcpy(field(w), s.data(), static_cast<std::size_t>(w));
    } else {
      put_right(field(w), w, s);
    }
    next_arg();
  }

  void integer_field(int w) {
    const Arg& a = *arg_;
    std::int64_t v;
    if (a.kind_ == Arg::Kind::integer) {
      v = a.i_;
    } else if (a.kind_ == Arg::Kind::integers) {
      v = a.is_[index_];
    } else {
      throw std::invalid_argument("i edit descriptor given a non-integer");
    }
    put_integer(field(w), w, v);
    next_arg();
  }

  // Writes up to `count` values with fW.D; returns how many it wrote.
  int real_fields(int count, int w, int d) {
    const Arg& a = *arg_;
    if (a.kind_ == Arg::Kind::singles) {
      // The full-width record rows: a tight loop over the run of values.
      const std::size_t left = a.fs_.size() - index_;
      const int n = static_cast<int>(std::min<std::size_t>(left, static_cast<std::size_t>(count)));
      char* p = field(static_cast<std::size_t>(w) * static_cast<std::size_t>(n));
      const float* v = a.fs_.data() + index_;
      for (int k = 0; k < n; ++k) put_fixed(p + static_cast<std::ptrdiff_t>(k) * w, w, d, v[k], true);
      // next_arg adds the last one. With 6 floats and count 18, n is 6, index_ goes from 0 to 5,
      // and next_arg takes it to 6, which moves past the span.
      index_ += static_cast<std::size_t>(n) - 1;
      next_arg();
      return n;
    }
    double v;
    bool single = false;
    switch (a.kind_) {
      // A float is kept widened in d_; the flag lets put_fixed print the float's own exact value.
      case Arg::Kind::single: v = a.d_; single = true; break;
      case Arg::Kind::real: v = a.d_; break;
      case Arg::Kind::reals: v = a.ds_[index_]; break;
      default: throw std::invalid_argument("f edit descriptor given a non-real");
    }
    put_fixed(field(w), w, d, v, single);
    next_arg();
    return 1;
  }

 private:
  void next_arg() {
    if (++index_ >= arg_->size()) {
      ++arg_;
      index_ = 0;
      skip_empty_args();
    }
  }
  void skip_empty_args() {
    while (arg_ != args_.end() && arg_->size() == 0) ++arg_;
  }

  std::string& out_;
  Args args_;
  const Arg* arg_;
  std::size_t index_ = 0;
  std::size_t rec_start_ = 0;
  std::size_t pos_ = 0;
};

void Format::write(std::string& out, Args args) const {
  FormatWriter w(out, args);
  w.start_record();
  struct Frame {
    std::size_t open;
    int left;
  };
  // The frame array has kMaxDepth entries, the parser's nesting limit, so depth never passes it.
  Frame stack[detail::kMaxDepth];  // the parser refuses deeper nesting
  int depth = 0;
  std::size_t k = 0;
  bool dollar = false;  // "$" reached: the last line stays open
  auto finish = [&] {
    if (!dollar) w.end_record();
  };
  for (;;) {
    if (k == nodes_.size()) {
      // End of the format: the record ends; values left start it again.
      if (!w.has_value()) return finish();
      // Values for a format with no item at all: the caller's mistake, which
      // would otherwise write empty lines without end.
      if (!has_items_) throw std::invalid_argument("a format without items given values");
      // Depth restarts at 0 because the reversion node is a top-level open or the first node.
      // Clearing dollar lets a "$" seen earlier not hold these later lines open.
      w.end_record();
      dollar = false;
      k = reversion_;
      depth = 0;
      continue;
    }
    const Node& n = nodes_[k];
    switch (n.kind) {
      case Node::literal: w.literal(std::string_view(text_).substr(n.text_at, n.text_size)); break;
      case Node::x: w.skip(n.repeat); break;
      // Columns are 1-based, so t1 is position 0.
      case Node::t: w.move_to(static_cast<std::size_t>(n.d - 1)); break;
      case Node::slash: w.end_record(); break;
      case Node::dollar: dollar = true; break;
      case Node::open:
        stack[depth++] = Frame{k, n.repeat};
        break;
      case Node::close: {
        Frame& f = stack[depth - 1];
        // For 3(...) left starts at 3. The first two closes jump back just after the open; the
        // third pops the frame.
        if (--f.left > 0) {
          k = f.open + 1;
          continue;
        }
        --depth;
        break;
      }
      case Node::a:
      case Node::i:
      case Node::f: {
        for (int r = 0; r < n.repeat;) {
          // Values can run out partway through a repeated item; the record still ends unless "$"
          // was reached.
          if (!w.has_value()) return finish();
          if (n.kind == Node::a) {
            w.text_field(n.w);
            ++r;
          } else if (n.kind == Node::i) {
            w.integer_field(n.w);
            ++r;
          } else {
            // r advances by the number of reals actually written, so one run of floats may satisfy
            // many repeats at once.
            r += w.real_fields(n.repeat - r, n.w, n.d);
          }
        }
        break;
      }
    }
    ++k;
  }
}

namespace {
// Looks texts up without making a string of them first.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
}  // namespace

const Format& format(FormatText format_text) {
  const std::string_view text = format_text.view();
  // Entries are never removed. The unique_ptr keeps each Format at a fixed address across
  // rehashing, so returned references stay valid.
  static std::unordered_map<std::string, std::unique_ptr<Format>, TextHash, std::equal_to<>> cache;
  static std::mutex lock;
  // The lock is held across parsing, so two threads asking for a new text insert only one Format.
  std::lock_guard<std::mutex> guard(lock);
  auto it = cache.find(text);
  if (it == cache.end()) {
    it = cache.emplace(std::string(text), std::make_unique<Format>(text)).first;
  }
  return *it->second;
}

}  // namespace platform
