#ifndef PELLMARK_LMS_CANVAS_NEW_QUIZZES_H_
#define PELLMARK_LMS_CANVAS_NEW_QUIZZES_H_

// The Canvas question types that only New Quizzes write (ordering,
// categorization, hot spot), for the Canvas rule (canvas.cpp).

namespace pellmark {

class FormBuilder;
class ResponseProcessor;

// A categorization item writes one response per category, each listing
// every answer. The form shows each answer once with a drop-down of the
// categories beside it (left empty for an answer in none); it is rendered
// with the item's first response, and the others render nothing.
void RenderCategories(FormBuilder& form, int response);

// Each category earns the points of its condition when every answer that
// condition names was put into it; Canvas adds them all up, whatever the
// conditions' continue says.
void ScoreCategories(ResponseProcessor& processor);

// Right only in the order the scoring condition names the answers.
void ScoreOrdering(ResponseProcessor& processor);

// The picture posts the point clicked and the size it was shown at; the
// click is right inside any answer area, a rectangle written as the
// fractions "left,top,right,bottom" of the picture.
void ScoreHotSpot(ResponseProcessor& processor);

}  // namespace pellmark

#endif  // PELLMARK_LMS_CANVAS_NEW_QUIZZES_H_
