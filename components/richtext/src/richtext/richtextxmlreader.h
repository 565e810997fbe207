// Parsing rich-text XML from untrusted streams into a wxXmlDocument.
#pragma once

class wxInputStream;
class wxXmlDocument;

/**
    Parses the stream into doc as wxXmlDocument::Load does with no flags
    (element, text, CDATA, comment and processing-instruction nodes; text
    nodes that hold only white space are dropped; the declaration's encoding
    decides how the bytes are read), with the limits that untrusted documents
    need:

    - elements nested deeper than wxRICHTEXT_XML_MAX_DEPTH are refused, so
      neither parsing, freeing the nodes nor reading them recurses without
      bound;
    - a document type declaration is refused: the format has none, and
      without one no entity can be declared, expanded or fetched from
      outside;
    - text is gathered in one buffer per node, so a huge text node (the
      hexadecimal data of a large picture) costs linear time; the toolkit's
      loader appends piece by piece and is quadratic there.

    On failure doc is left empty, the reason is logged with wxLogError and
    the result is false.
*/
bool wxRichTextParseXMLDocument(wxInputStream& stream, wxXmlDocument& doc);
