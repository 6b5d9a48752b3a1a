#ifndef PELLMARK_RENDER_FORM_WIDGETS_H_
#define PELLMARK_RENDER_FORM_WIDGETS_H_

#include <string>
#include <utility>
#include <vector>

namespace pellmark {

// Form fields that the entry shapes, the newer response shapes and the
// question types of LMS rules are made of. A field shows `value` (escaped)
// as its answer and is disabled in review; `value` null means nothing was posted.

// <input type='text' ...>, with size and maxlength when `size` is not -1.
std::string TextInput(const std::string& name, const std::string* value,
                      bool disabled, int size = -1);

// <textarea ...> of `rows` rows and `cols` columns.
std::string TextArea(const std::string& name, const std::string* value,
                     bool disabled, int rows, int cols);

// A drop-down: an empty first choice "[ Select ]", then one option per
// (value, shown HTML) pair; the option equal to `value` is selected.
std::string SelectInput(const std::string& name,
                        const std::vector<std::pair<std::string, std::string>>& options,
                        const std::string* value, bool disabled);

}  // namespace pellmark

#endif  // PELLMARK_RENDER_FORM_WIDGETS_H_
