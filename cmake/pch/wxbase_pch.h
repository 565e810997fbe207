// Precompiled toolkit headers for components that use wx base only.
#include <wx/wxprec.h>
#include <wx/string.h>
#include <wx/arrstr.h>
#include <wx/variant.h>
#include <wx/stream.h>
#include <wx/datstrm.h>
#include <wx/filename.h>
#include <wx/file.h>
#include <wx/ffile.h>
#include <wx/log.h>
#include <wx/datetime.h>
#include <wx/tokenzr.h>
#include <wx/wfstream.h>
#include <wx/mstream.h>
