#ifndef PELLMARK_LMS_BLACKBOARD_SCORING_H_
#define PELLMARK_LMS_BLACKBOARD_SCORING_H_

#include <string>

namespace pellmark {

class ResponseProcessor;
class XmlDocument;

// What Blackboard's question types share when they are scored.

// A metadata element of the item (bbmd_partialcredit...), trimmed; "" when
// the item has none.
std::string BlackboardMetadata(const XmlDocument& document, int item, const char* name);

// What the item is worth: the score variable's declared maximum, else the
// item's qmd_absolutescore_max.
double BlackboardMaxScore(const ResponseProcessor& processor);

// Whether the item gives partial credit (bbmd_partialcredit).
bool BlackboardPartialCredit(const XmlDocument& document);

// The item's resprocessing walked as Blackboard writes it: a setvar that
// sets "SCORE.max" gives the variable its declared maximum, a setvar names
// its variable with variablename, and a varequal asks for its text without
// the white space around it (letter case aside unless case="Yes", whole
// numbers as numbers). The feedback is that of the conditions met.
bool ScoreBlackboardAsWritten(ResponseProcessor& processor);

// A Quiz Bowl answer: its right condition is an and of ors of
// varsubstrings that name no response, all meant for the one text typed
// (a question word and an answer, each one of several spellings).
bool ScoreBlackboardQuizBowl(ResponseProcessor& processor);

}  // namespace pellmark

#endif  // PELLMARK_LMS_BLACKBOARD_SCORING_H_
