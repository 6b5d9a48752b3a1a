#include "ui/page_history.h"

#include <utility>

namespace pellmark {

void PageHistory::Clear() {
  pages_.clear();
  current_ = 0;
}

void PageHistory::Push(HistoryPage page) {
  if (!pages_.empty()) {
    if (pages_[current_] == page) return;
    pages_.resize(current_ + 1);
  }
  pages_.push_back(std::move(page));
  if (pages_.size() > Capacity) pages_.erase(pages_.begin());
  current_ = pages_.size() - 1;
}

void PageHistory::ReplaceCurrent(HistoryPage page) {
  if (pages_.empty()) {
    Push(std::move(page));
    return;
  }
  pages_[current_] = std::move(page);
}

void PageHistory::DropFailedAddress(const std::string& address) {
  if (pages_.empty()) return;
  const HistoryPage& page = pages_[current_];
  if (page.kind != HistoryPage::Address || page.content != address) return;
  pages_.erase(pages_.begin() + static_cast<long>(current_));
  if (current_ > 0) --current_;
}

void PageHistory::KeepAnswers(std::vector<unsigned char> answers) {
  if (!pages_.empty()) pages_[current_].answers = std::move(answers);
}

const HistoryPage* PageHistory::Back() {
  if (pages_.empty() || current_ == 0) return nullptr;
  return &pages_[--current_];
}

const HistoryPage* PageHistory::Forward() {
  if (pages_.empty() || current_ + 1 >= pages_.size()) return nullptr;
  return &pages_[++current_];
}

const HistoryPage* PageHistory::Current() const {
  return pages_.empty() ? nullptr : &pages_[current_];
}

}  // namespace pellmark
