/*
 * Builds the form page of a whole test and its result page from a test plan. TestFormHtml writes a
 * hidden testseed field and previews each question with a seed stream derived from the test seed
 * and the question's number. TestResultHtml is given a seed, which SeedOfPostedTest can read back
 * from the posted form. It evaluates each question with the same stream and rescales scores to
 * quiz points. It then runs the outcome processing of the sections and the assessment over the
 * scored questions. Both pages count questions the same way, over item entries only and in plan
 * order, so each question gets the same number and seed stream on both.
 */
#include "pages/test_page.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "common/iso_duration.h"
#include "common/white_space.h"
#include "form/form_text.h"
#include "form/read_number.h"
#include "form/submitted_form.h"
#include "lms/lms_registry.h"
#include "pages/item_guidance.h"
#include "pages/preview_and_evaluate.h"
#include "render/response_timer.h"
#include "response/item_control.h"
#include "response/test_outcomes.h"

namespace pellmark {

namespace {

// Each question shuffles from its own stream of the test's seed, the same
// when the form is built and when it is evaluated.
ShuffleSeedSource QuestionSeed(uint32_t seed, unsigned number) {
  // The state starts at seed times a constant plus the number, with unsigned wraparound, and rises
  // by one per call. For example, seed 0 and question 3 yield 3, 4, 5 and so on.
  return [state = seed * 2654435761u + number]() mutable { return state++; };
}

std::string ShownPoints(double points) {
  char text[48];
  // Rounds to two places, then trims trailing zeros and a bare point. The loop stops at the point,
  // so 10.00 gives 10, 2.50 gives 2.5, and -0.001 prints "-0.00", which trims to "-0" and is shown
  // as "0".
  std::snprintf(text, sizeof text, "%.2f", points);
  std::string shown = text;
  while (shown.ends_with('0')) shown.pop_back();
  if (shown.ends_with('.')) shown.pop_back();
  return shown == "-0" ? "0" : shown;
}

std::string SectionHeading(const XmlDocument& qti, const TestPlan& plan, size_t entry) {
  const std::string title = SectionHeadingText(qti, plan, entry);
  if (title.empty()) return "";
  const int depth = plan.entries[entry].depth;
  // Depth 0 gives h3, depth 1 gives h4, depth 2 gives h5, and anything deeper is held at h6.
  const int level = depth < 3 ? depth + 3 : 6;
  return "<h" + std::to_string(level) + " class='test-section'>" + EscapeTagOpen(title) + "</h" +
         std::to_string(level) + ">\n";
}

std::string QuestionHeading(unsigned number) {
  return "<h4 class='test-question'>Question " + std::to_string(number) + "</h4>\n";
}

std::string Objectives(const TestSource& source, int assessment) {
  std::string html;
  for (int o = source.qti.FindChild(assessment, "objectives"); o != -1;
       o = source.qti.FindSibling(o, "objectives")) {
    if (!ViewedByCandidate(source.qti.Attribute(o, "view"))) continue;
    const std::string content =
        ElementContentHtml(source.qti, o, source.host, source.baseLocation, source.utf8Page,
                           source.files);
    if (!content.empty())
      html += "<div class='objectives'><b>Objectives</b><br>\n" + content + "</div>\n";
  }
  return html;
}

std::string Material(const TestSource& source, int container) {
  return MaterialOfContainer(source.qti, container, source.host, source.baseLocation,
                             source.utf8Page, source.files);
}

// The page measures the whole test's time under this prefix.
constexpr std::string_view kTestTimer = "test";

// "1 h 5 min", "30 min", "45 s".
std::string ShownSeconds(double seconds) {
  // Rounds to the nearest whole second for non-negative input. For example, 3725.4 becomes 3725,
  // shown as "1 h 2 min 5 s".
  const long whole = static_cast<long>(seconds + 0.5);
  std::string shown;
  auto add = [&shown](long amount, const char* unit) {
    if (!shown.empty()) shown += ' ';
    shown += std::to_string(amount) + unit;
  };
  if (whole >= 3600) add(whole / 3600, " h");
  if (whole % 3600 >= 60) add(whole % 3600 / 60, " min");
  // Seconds appear when they are nonzero, or alone for a zero duration. So 0 gives "0 s" and 3600
  // gives just "1 h".
  if (whole % 60 != 0 || whole == 0) add(whole % 60, " s");
  return shown;
}

// The duration a section or assessment allows, as written; empty for none.
std::string AllowedText(const XmlDocument& qti, int container) {
  const int duration = qti.FindChild(container, "duration");
  // Returns empty both when there is no duration child and when its trimmed text is empty.
  return duration == -1 ? "" : TrimmedText(qti.ElementText(duration));
}

std::string TimeAllowedLine(const XmlDocument& qti, int container) {
  const std::string allowed = AllowedText(qti, container);
  if (allowed.empty()) return "";
  const std::optional<double> seconds = ReadIsoDuration(allowed);
  // A duration that does not parse, or that comes out zero or negative, is shown escaped as
  // written instead of being converted.
  return "<p class='test-time'><i>Time allowed: " +
         (seconds && *seconds > 0 ? ShownSeconds(*seconds) : EscapeHtml(allowed)) +
         "</i></p>\n";
}

bool AnyDuration(const XmlDocument& qti, const TestPlan& plan) {
  // A negative assessment index means the plan has no assessment, so only the sections' durations
  // can turn the timer on.
  if (plan.assessment >= 0 && !AllowedText(qti, plan.assessment).empty()) return true;
  for (const TestEntry& entry : plan.entries)
    if (entry.section && !AllowedText(qti, entry.element).empty()) return true;
  return false;
}

// How long the test took, from the time the page measured, against the
// assessment's own duration.
std::string TimeTakenLine(const XmlDocument& qti, const TestPlan& plan, std::string_view formBody) {
  SubmittedForm form;
  form.ParseBody(formBody);
  const std::optional<double> taken =
      ReadWholeNumber(form.Lookup(ResponseSecondsField(kTestTimer)));
  if (!taken || *taken < 0) return "";
  std::string line = "<p class='test-time'>Time taken: " + ShownSeconds(*taken);
  const std::string allowedText = plan.assessment >= 0 ? AllowedText(qti, plan.assessment) : "";
  const std::optional<double> allowed = ReadIsoDuration(allowedText);
  if (allowed && *allowed > 0) {
    line += " of " + ShownSeconds(*allowed) + " allowed";
    // Only the assessment's own duration is compared; a section's duration never marks the test as
    // over time.
    if (*taken > *allowed) line += " <b>(over the time allowed)</b>";
  }
  return line + ".</p>\n";
}

std::string NoteLines(const TestPlan& plan) {
  std::string html;
  for (const std::string& note : plan.notes)
    html += "<p class='test-note'><i>" + EscapeTagOpen(note) + "</i></p>\n";
  return html;
}

// One question as the test scores it.
struct ScoredQuestion {
  ItemEvaluation evaluation;
  ScoredObject object;
};

int CountLabels(const XmlDocument& qti, int item) {
  int count = 0;
  // Counts every response_label anywhere under the item, across all of its responses together.
  for (int label = qti.FindDescendant(item, item, "response_label"); label != -1;
       label = qti.FindDescendant(item, label, "response_label"))
    ++count;
  return count;
}

ScoredQuestion ScoreQuestion(const TestSource& source, int item, unsigned number, uint32_t seed,
                             std::string_view formBody) {
  ScoredQuestion question;
  question.evaluation = EvaluateItemScored(formBody, ItemSource(source.qti, item),
                                           source.baseLocation, number, source.host,
                                           source.utf8Page, QuestionSeed(seed, number),
                                           ControlAroundItem(source.qti, item), source.files);
  ScoredObject& object = question.object;
  object.element = item;
  object.attempted = question.evaluation.attempted;
  object.score = question.evaluation.score;
  // An item that declares no maximum counts as maximum 0 here.
  const double itemMax = question.evaluation.maxScore.value_or(0);
  object.maxScore = itemMax;
  if (const std::optional<double> points = QuizQuestionPoints(source.qti, item)) {
    // Scales to the quiz's points. For example, score 2 of maxvalue 4 with 10 points gives 5. With
    // no item maximum, the raw score is kept but the maximum still becomes the points.
    if (itemMax > 0) object.score = object.score * *points / itemMax;
    object.maxScore = *points;
  }
  // With a positive maximum, a score within 1e-9 below it still counts as correct, which absorbs
  // rounding from the scaling. With no maximum, any positive score counts.
  object.correct = object.maxScore > 0 ? object.score >= object.maxScore - 1e-9 : object.score > 0;
  // A wrong guess among k choices is worth 1/(k-1) of a right one taken
  // back, so that guessing gains nothing on average.
  const int choices = CountLabels(source.qti, item);
  // For example, four labels give a penalty of 1/3, while one label or none give 0.
  object.penalty = choices > 1 ? 1.0 / (choices - 1) : 0;
  return question;
}

// The feedback elements of `owner` whose ident one of the outcomes names.
std::string NamedFeedback(const TestSource& source, int owner, const char* kind,
                          const std::vector<TestOutcome>& outcomes) {
  std::string html;
  for (int f = source.qti.FindChild(owner, kind); f != -1; f = source.qti.FindSibling(f, kind)) {
    const std::string ident = source.qti.Attribute(f, "ident");
    bool named = false;
    for (const TestOutcome& outcome : outcomes)
      for (const std::string& id : outcome.feedbackIds) named = named || id == ident;
    if (!named) continue;
    const std::string content =
        ElementContentHtml(source.qti, f, source.host, source.baseLocation, source.utf8Page,
                           source.files);
    if (!content.empty()) html += "<div class='test-feedback'>" + content + "</div>\n";
  }
  return html;
}

std::string OutcomeLines(const std::vector<TestOutcome>& outcomes) {
  std::string html = "<table class='test-outcome' border='1'>";
  for (const TestOutcome& outcome : outcomes) {
    html += "<tr><td>" + EscapeHtml(outcome.name) + "</td><td><b>" + ShownPoints(outcome.value) +
            "</b> of " + ShownPoints(outcome.maximum) + "</td><td>";
    if (!outcome.model.empty()) html += EscapeHtml(outcome.model);
    // When passed is unset, the cell carries no pass or fail note.
    if (outcome.passed) html += *outcome.passed ? " (passed)" : " (not passed)";
    if (!outcome.note.empty()) html += "<br><i>" + EscapeHtml(outcome.note) + "</i>";
    html += "</td></tr>";
  }
  return html + "</table>\n";
}

bool InsideSection(const TestPlan& plan, size_t entry, int section) {
  // Walks up through the parent indexes until it reaches -1. Only ancestors are checked, so a
  // section's own entry is never inside itself.
  for (int at = plan.entries[entry].parent; at != -1; at = plan.entries[static_cast<size_t>(at)].parent)
    if (at == section) return true;
  return false;
}

}  // namespace

std::optional<uint32_t> ReadTestSeed(std::string_view text) {
  // Allows at most nine digits, so the largest value, 999999999, fits in uint32_t without
  // overflow. Empty text, a sign, or any other non-digit gives nothing.
  if (text.empty() || text.size() > 9) return std::nullopt;
  uint32_t seed = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    seed = seed * 10 + static_cast<uint32_t>(c - '0');
  }
  return seed;
}

uint32_t SeedOfPostedTest(std::string_view formBody) {
  SubmittedForm form;
  form.ParseBody(formBody);
  // A missing or unreadable seed falls back to 0, so the questions are then evaluated with seed
  // 0's streams.
  return ReadTestSeed(form.Lookup("testseed")).value_or(0);
}

std::string TestFormHtml(const TestSource& source, const TestPlan& plan, uint32_t seed) {
  // The seed travels with the form so that the result page can rebuild the same shuffled choice
  // lists.
  std::string html = "<input type='hidden' name='testseed' value='" + std::to_string(seed) + "'>\n";
  if (plan.drawsAtRandom)
    html += "<p class='test-seed'>Drawn with seed " + std::to_string(seed) +
            "; the same seed gives the same test.</p>\n";
  html += NoteLines(plan);
  // The timer is added only when the assessment or some section allows a duration.
  if (AnyDuration(source.qti, plan)) html += ResponseTimerHtml(kTestTimer) + "\n";
  if (plan.assessment >= 0) {
    html += Objectives(source, plan.assessment);
    html += TimeAllowedLine(source.qti, plan.assessment);
    html += Material(source, plan.assessment);
  }
  unsigned number = 0;
  for (size_t n = 0; n < plan.entries.size(); ++n) {
    const TestEntry& entry = plan.entries[n];
    if (entry.section) {
      html += SectionHeading(source.qti, plan, n);
      html += TimeAllowedLine(source.qti, entry.element);
      html += Material(source, entry.element);
      continue;
    }
    // The count covers items only and starts at 1. It must match TestResultHtml's count, because
    // both feed QuestionSeed and the item number.
    ++number;
    html += "<div class='test-item'>" + QuestionHeading(number);
    html += PreviewItem(ItemSource(source.qti, entry.element), source.baseLocation, number,
                        source.host, source.utf8Page, QuestionSeed(seed, number),
                        ControlAroundItem(source.qti, entry.element), source.files);
    html += "</div>\n";
  }
  return html;
}

std::string TestResultHtml(const TestSource& source, const TestPlan& plan, uint32_t seed,
                           std::string_view formBody) {
  // Every question is scored first: a section's outcome stands under its
  // heading, above its questions.
  std::vector<std::optional<ScoredQuestion>> scored(plan.entries.size());
  std::vector<ScoredObject> all;
  unsigned number = 0;
  for (size_t n = 0; n < plan.entries.size(); ++n) {
    if (plan.entries[n].section) continue;
    scored[n] = ScoreQuestion(source, plan.entries[n].element, ++number, seed, formBody);
    all.push_back(scored[n]->object);
  }
  std::string html;
  if (plan.drawsAtRandom)
    html += "<p class='test-seed'>Drawn with seed " + std::to_string(seed) + ".</p>\n";
  html += NoteLines(plan);
  number = 0;
  for (size_t n = 0; n < plan.entries.size(); ++n) {
    const TestEntry& entry = plan.entries[n];
    if (entry.section) {
      html += SectionHeading(source.qti, plan, n);
      std::vector<ScoredObject> inside;
      for (size_t k = n + 1; k < plan.entries.size(); ++k)
        if (scored[k] && InsideSection(plan, k, static_cast<int>(n))) inside.push_back(scored[k]->object);
      // A section without outcomes_processing shows only its heading, with no outcome table or
      // feedback.
      if (source.qti.FindChild(entry.element, "outcomes_processing") != -1) {
        const std::vector<TestOutcome> outcomes =
            ProcessTestOutcomes(source.qti, entry.element, inside);
        html += OutcomeLines(outcomes);
        html += NamedFeedback(source, entry.element, "sectionfeedback", outcomes);
      }
      continue;
    }
    // Every item entry was scored in the first pass, so this optional always holds a value here.
    const ScoredQuestion& question = *scored[n];
    html += "<div class='test-item'>" + QuestionHeading(++number);
    html += question.evaluation.html;
    html += "<p class='test-points'>Points: " + ShownPoints(question.object.score);
    // An item that declares no maximum (nor its quiz any points) has none
    // to show.
    if (question.object.maxScore > 0)
      html += " of " + ShownPoints(question.object.maxScore);
    html += "</p></div>\n";
  }
  const std::vector<TestOutcome> outcomes =
      plan.assessment < 0 ? std::vector<TestOutcome>()
                          : ProcessTestOutcomes(source.qti, plan.assessment, all);
  html += "<h3 class='test-total'>Test outcome</h3>\n";
  html += OutcomeLines(outcomes.empty() ? ProcessTestOutcomes(source.qti, -1, all) : outcomes);
  // The time line comes after the outcome table and before the assessment feedback.
  html += TimeTakenLine(source.qti, plan, formBody);
  if (plan.assessment >= 0)
    html += NamedFeedback(source, plan.assessment, "assessfeedback", outcomes);
  return html;
}

}  // namespace pellmark
