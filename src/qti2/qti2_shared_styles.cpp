/*
 * Supplies one fixed CSS style sheet for the classes the item and test pages write: choice lists,
 * pair tables, gap choices, rubric blocks, hidden and visually hidden content, a twelve-column
 * layout grid, alignment and display helpers, choice stacking and labels, input widths and text
 * area heights. The text is a raw string literal, so it needs no escaping and lives for the whole
 * program.
 */
#include "qti2/qti2_item_page.h"

namespace pellmark::qti2 {

// Returns a view of the literal, which has static storage, so callers may keep the view without
// copying. Each grid width is N twelfths of the row: qti-layout-col4 is 4/12 = 33.33%. Columns use
// border-box so their padding stays inside that width. Text area heights allow 1.5em per line, so
// 6 lines give 9em. Input widths are in ch, one per character.
std::string_view SharedStyleSheet() {
  return R"css(
.qti-item-body{line-height:1.4}
.qti-prompt{margin:.5em 0;font-weight:bold}
.qti-simple-choices,.qti-hotspot-choices,.qti-gap-choices{list-style:none;padding-left:0}
.qti-orientation-horizontal .qti-simple-choices li{display:inline-block;margin-right:1.5em}
.qti-pair-table td,.qti-pair-table th{border:1px solid #aaa;padding:2px 6px;text-align:center}
.qti-gap-choices li{display:inline-block;border:1px solid #888;margin:2px;padding:2px 6px}
.qti-rubric-block{border-left:3px solid #888;padding-left:.5em}
.qti-custom-interaction pre{background:#eee;white-space:pre-wrap}
.qti-hidden{display:none}
.qti-visually-hidden{position:absolute;width:1px;height:1px;margin:-1px;padding:0;border:0;
overflow:hidden;clip:rect(0,0,0,0);white-space:nowrap}
.qti-layout-row{display:flex;flex-wrap:wrap;width:100%}
.qti-layout-col1{width:8.33%}.qti-layout-col2{width:16.66%}.qti-layout-col3{width:25%}
.qti-layout-col4{width:33.33%}.qti-layout-col5{width:41.66%}.qti-layout-col6{width:50%}
.qti-layout-col7{width:58.33%}.qti-layout-col8{width:66.66%}.qti-layout-col9{width:75%}
.qti-layout-col10{width:83.33%}.qti-layout-col11{width:91.66%}.qti-layout-col12{width:100%}
[class*=qti-layout-col]{box-sizing:border-box;padding:0 .5em}
.qti-align-left{text-align:left}.qti-align-center{text-align:center}
.qti-align-right{text-align:right}
.qti-valign-top{vertical-align:top}.qti-valign-middle{vertical-align:middle}
.qti-valign-bottom{vertical-align:bottom}
.qti-bordered{border:1px solid #000}.qti-well{background:#f5f5f5;border:1px solid #ddd;
padding:.5em;border-radius:4px}
.qti-underline{text-decoration:underline}.qti-italic{font-style:italic}
.qti-display-inline{display:inline}.qti-display-block{display:block}
.qti-display-inline-block{display:inline-block}
.qti-fullwidth{width:100%}
.qti-choices-stacking-2 .qti-simple-choices{columns:2}
.qti-choices-stacking-3 .qti-simple-choices{columns:3}
.qti-choices-stacking-4 .qti-simple-choices{columns:4}
.qti-choices-stacking-5 .qti-simple-choices{columns:5}
.qti-labels-decimal .qti-simple-choices{list-style:decimal inside}
.qti-labels-lower-alpha .qti-simple-choices{list-style:lower-alpha inside}
.qti-labels-upper-alpha .qti-simple-choices{list-style:upper-alpha inside}
.qti-input-width-1 input{width:1ch}.qti-input-width-2 input{width:2ch}
.qti-input-width-3 input{width:3ch}.qti-input-width-4 input{width:4ch}
.qti-input-width-6 input{width:6ch}.qti-input-width-10 input{width:10ch}
.qti-input-width-15 input{width:15ch}.qti-input-width-20 input{width:20ch}
.qti-input-width-25 input{width:25ch}.qti-input-width-30 input{width:30ch}
.qti-input-width-35 input{width:35ch}.qti-input-width-40 input{width:40ch}
.qti-input-width-45 input{width:45ch}.qti-input-width-50 input{width:50ch}
.qti-input-width-72 input{width:72ch}
.qti-height-lines-3 textarea{height:4.5em}.qti-height-lines-6 textarea{height:9em}
.qti-height-lines-15 textarea{height:22.5em}
)css";
}

}  // namespace pellmark::qti2
