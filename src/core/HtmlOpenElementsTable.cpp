// HTML's rules of a table, its parts, cells and caption and its column
// groups, and where a SELECT and a TEMPLATE end.

#include "core/HtmlOpenElements.h"

#include "core/HtmlOpenElementsSteps.h"

#include "core/HtmlTokenizer.h"

#include <algorithm>

using HtmlElements::kHoldsNothingElse;
using HtmlElements::PropertiesOf;
using HtmlElements::Tag;
using HtmlElements::TagByte;
using HtmlElements::TagHas;
namespace TagIs = HtmlElements::TagIs;

void HtmlOpenElements::clearToContext(std::initializer_list<quint8> tags)
{
    // The target is the highest of the listed tags and of template, and at least 0; popTo(target +
    // 1) pops everything above it and keeps it. With html, body, table, tr, td, span at 0 to 5 and
    // {Tr}, the target is 3, so span and td are popped.
    qint32 target = 0;
    for (quint8 tag : tags)
        target = std::max(target, topHtml(tag));
    target = std::max(target, topHtml(TagByte(Tag::Template)));
    sureAt(target);
    popTo(target + 1);
}

void HtmlOpenElements::closeCell()
{
    // The nearer of td and th is closed; the formatting list is cleared to the marker pushed with
    // the cell only if the pop was not refused.
    const qint32 cell = std::max(topHtml(TagByte(Tag::Td)), topHtml(TagByte(Tag::Th)));
    generateImpliedEndTags();
    if (popTo(cell))
        clearFormattingToMarker();
}

bool HtmlOpenElements::selectInTable() const
{
    const qint32 select = topHtml(TagByte(Tag::Select));
    const qint32 table = topHtml(TagByte(Tag::Table));
    // True when a table is open below the select and no template stands above that table; a
    // missing table is -1 and fails the first test.
    return table >= 0 && table < select && topHtml(TagByte(Tag::Template)) < table;
}

// Returns true when the tag is fully handled; returns false after an element it implies was closed
// or opened, the tag still awaiting its own handling in the new mode.
bool HtmlOpenElements::startInTable(quint8 tagByte, HtmlToken& token)
{
    using enum Tag;
    const Tag tag = Tag(tagByte);
    const Mode m = mode();
    const bool cellTag = tag == Caption || tag == Col || tag == Colgroup || tag == Tbody || tag == Td || tag == Tfoot
                         || tag == Th || tag == Thead || tag == Tr;
    switch (m) {
    case Mode::InCell:
        if (cellTag) {
            const qint32 cell = std::max(topHtml(TagByte(Td)), topHtml(TagByte(Th)));
            // A cell tag without a cell in table scope is dropped.
            if (inScope(cell, HtmlElements::kOpenTableScope) < 0)
                return true;
            closeCell();
            return false;
        }
        startInBody(tagByte, token);
        return true;
    case Mode::InCaption:
        if (cellTag) {
            const qint32 caption = inScopeTag(TagByte(Caption), HtmlElements::kOpenTableScope);
            if (caption < 0)
                return true;
            generateImpliedEndTags();
            if (popTo(caption))
                clearFormattingToMarker();
            return false;
        }
        startInBody(tagByte, token);
        return true;
    case Mode::InColumnGroup:
        // A col start tag is taken without pushing anything.
        if (tag == Col)
            return true;
        if (tag == Template) {
            pushHtml(tagByte);
            insertMarker();
            return true;
        }
        // Any other tag closes a current colgroup and returns false; without a current colgroup
        // the tag is dropped.
        sureAt(qint32(stack_.size() - 1));
        if (!currentIs(TagByte(Colgroup)))
            return true;
        pop();
        return false;
    case Mode::InRow:
        if (tag == Td || tag == Th) {
            // A cell inside a row: the stack is cleared back to the tr, the cell is pushed, and a
            // marker follows it in the formatting list.
            clearToContext({TagByte(Tr)});
            if (refused_)
                return true;
            pushHtml(tagByte);
            insertMarker();
            return true;
        }
        if (cellTag) {
            if (inScopeTag(TagByte(Tr), HtmlElements::kOpenTableScope) < 0)
                return true;
            clearToContext({TagByte(Tr)});
            // After clearToContext the current element is the tr, so this pops just the row.
            popTo(qint32(stack_.size() - 1));
            return false;
        }
        break;
    case Mode::InTableBody:
        if (tag == Tr || tag == Td || tag == Th) {
            clearToContext({TagByte(Tbody), TagByte(Thead), TagByte(Tfoot)});
            if (refused_)
                return true;
            // A tr is pushed for td and th as well; they return false so the cell tag is read
            // again inside the new row, while tr itself is done.
            push(TagByte(Tr), HtmlSpace::Html, kHoldsNothingElse);
            return tag == Tr;
        }
        if (cellTag) {
            // The nearest open tbody, thead or tfoot decides the scope test.
            const qint32 body = std::max({topHtml(TagByte(Tbody)), topHtml(TagByte(Thead)), topHtml(TagByte(Tfoot))});
            if (inScope(body, HtmlElements::kOpenTableScope) < 0)
                return true;
            clearToContext({TagByte(Tbody), TagByte(Thead), TagByte(Tfoot)});
            popTo(qint32(stack_.size() - 1));
            return false;
        }
        break;
    default:
        break;
    }
    // In a table.
    switch (tag) {
    case Caption:
        clearToContext({TagByte(Table)});
        if (refused_)
            return true;
        insertMarker();
        pushHtml(tagByte);
        return true;
    case Colgroup:
    case Tbody:
    case Tfoot:
    case Thead:
        clearToContext({TagByte(Table)});
        if (!refused_)
            pushHtml(tagByte);
        return true;
    case Col:
    case Td:
    case Th:
    case Tr:
        clearToContext({TagByte(Table)});
        if (refused_)
            return true;
        // col implies a colgroup, and td, th and tr imply a tbody; false means the tag is read
        // again inside the element just pushed.
        push(tag == Col ? TagByte(Colgroup) : TagByte(Tbody), HtmlSpace::Html, kHoldsNothingElse);
        return false;
    case Table: {
        // A table start tag inside a table closes the open table when it is in scope and is then
        // read again; otherwise it is dropped.
        const qint32 table = inScopeTag(tagByte, HtmlElements::kOpenTableScope);
        if (table < 0)
            return true;
        popTo(table);
        return false;
    }
    case Style:
    case Script:
    case Template:
        pushHtml(tagByte);
        if (tag == Template)
            insertMarker();
        return true;
    case Input:
        // Only an input whose decoded type attribute matches "hidden" is dropped here without
        // being pushed; any other input falls through to the body rules.
        for (const HtmlAttribute& a : token.attributes)
            if (HtmlNameIs(text_.sliced(a.nameStart, a.nameEnd - a.nameStart), QLatin1StringView("type")))
                if (a.HasValue() && HtmlNameIs(HtmlTextOf(text_.sliced(a.valueStart, a.valueEnd - a.valueStart),
                                                          HtmlReferencePlace::Attribute),
                                               QLatin1StringView("hidden")))
                    return true;
        break;
    case Form:
        // A form in a table pushes no element; without a template, formPointer_ changes from -1 to
        // -2.
        if (topHtml(TagByte(Template)) < 0 && formPointer_ == -1)
            formPointer_ = -2;   // opened and closed at once
        return true;
    default:
        break;
    }
    startInBody(tagByte, token);   // placed before the table
    return true;
}

void HtmlOpenElements::closeSelect()
{
    const qint32 select = topHtml(TagByte(Tag::Select));
    // Pops the select and everything above it; with no select open nothing is popped.
    while (select >= 0 && qint32(stack_.size()) > select)
        pop();
}

void HtmlOpenElements::endTemplate()
{
    const qint32 t = topHtml(TagByte(Tag::Template));
    if (t < 0)
        return;
    // Pops the template and everything above it with pop, not popTo, so refused_ does not stop it;
    // then the marker pushed with the template ends the list's clearing.
    while (qint32(stack_.size()) > t)
        pop();
    clearFormattingToMarker();
}

bool HtmlOpenElements::endInTable(quint8 tagByte)
{
    using enum Tag;
    const Tag tag = Tag(tagByte);
    const Mode m = mode();
    // These end tags are dropped in every table mode handled below.
    const bool ignoredAnywhere = tag == Body || tag == Col || tag == Colgroup || tag == Html;
    switch (m) {
    case Mode::InCell:
        if (tag == Td || tag == Th) {
            // The cell's own end tag closes it and clears the formatting list to the cell's
            // marker, if the pop was not refused.
            const qint32 cell = inScopeTag(tagByte, HtmlElements::kOpenTableScope);
            if (cell < 0)
                return true;
            generateImpliedEndTags();
            if (popTo(cell))
                clearFormattingToMarker();
            return true;
        }
        if (ignoredAnywhere || tag == Caption)
            return true;
        // A table, section or row end tag in scope closes the cell first and is then read again in
        // the row mode.
        if (tag == Table || tag == Tbody || tag == Tfoot || tag == Thead || tag == Tr) {
            if (inScopeTag(tagByte, HtmlElements::kOpenTableScope) < 0)
                return true;
            closeCell();
            return false;
        }
        endInBody(tagByte);
        return true;
    case Mode::InCaption:
        if (tag == Caption || tag == Table) {
            const qint32 caption = inScopeTag(TagByte(Caption), HtmlElements::kOpenTableScope);
            if (caption < 0)
                return true;
            generateImpliedEndTags();
            if (popTo(caption))
                clearFormattingToMarker();
            // </caption> is done; </table> is read again after the caption closes.
            return tag == Caption;
        }
        if (ignoredAnywhere || TagHas(tagByte, TagIs::TableTag))
            return true;
        endInBody(tagByte);
        return true;
    case Mode::InColumnGroup:
        if (tag == Col)
            return true;
        if (tag == Template) {
            endTemplate();
            return true;
        }
        sureAt(qint32(stack_.size() - 1));
        if (!currentIs(TagByte(Colgroup)))
            return true;
        pop();
        // </colgroup> is done; any other end tag is read again after the colgroup is popped.
        return tag == Colgroup;
    case Mode::InRow:
        if (tag == Tr || tag == Table || tag == Tbody || tag == Tfoot || tag == Thead) {
            // A section end tag must itself be in table scope before the row is closed for it.
            if (tag != Tr && tag != Table && inScopeTag(tagByte, HtmlElements::kOpenTableScope) < 0)
                return true;
            if (inScopeTag(TagByte(Tr), HtmlElements::kOpenTableScope) < 0)
                return true;
            clearToContext({TagByte(Tr)});
            popTo(qint32(stack_.size() - 1));
            // </tr> is done; </table> and the section end tags are read again after the row
            // closes.
            return tag == Tr;
        }
        if (ignoredAnywhere || tag == Caption || tag == Td || tag == Th)
            return true;
        break;
    case Mode::InTableBody:
        if (tag == Tbody || tag == Tfoot || tag == Thead || tag == Table) {
            // For </table> the nearest open section is closed; a section end tag looks for its own
            // name.
            const qint32 body = tag == Table ? std::max({topHtml(TagByte(Tbody)), topHtml(TagByte(Thead)), topHtml(TagByte(Tfoot))})
                                             : topHtml(tagByte);
            if (inScope(body, HtmlElements::kOpenTableScope) < 0)
                return true;
            clearToContext({TagByte(Tbody), TagByte(Thead), TagByte(Tfoot)});
            popTo(qint32(stack_.size() - 1));
            // Only </table> returns false, to be read again in the table mode.
            return tag != Table;
        }
        if (ignoredAnywhere || tag == Caption || tag == Td || tag == Th || tag == Tr)
            return true;
        break;
    default:
        break;
    }
    // In a table.
    if (tag == Table) {
        const qint32 table = inScopeTag(tagByte, HtmlElements::kOpenTableScope);
        if (table >= 0)
            popTo(table);
        return true;
    }
    // Other end tags of table parts are dropped here.
    if (ignoredAnywhere || TagHas(tagByte, TagIs::TableTag))
        return true;
    if (tag == Template) {
        endTemplate();
        return true;
    }
    endInBody(tagByte);   // as before the table
    return true;
}
