// dvProjectManager: the registries of project kinds and of document kinds,
// and the order in which document kinds are looked up.
#include "dovet/dvprojmgr.h"

#include "dovet/dvtemplate.h"

#include <wx/intl.h>
#include <wx/log.h>

// ---------------------------------------------------------------------------
// Templates
// ---------------------------------------------------------------------------

void dvProjectManager::AddTemplate(dvDocumentTemplate* docTemplate)
{
    if (m_projectTemplates.IsEmpty())
    {
        wxLogError(_("You need to add at least one project template."));
        return;
    }
    m_projectTemplates.GetFirst()->GetData()->AddTemplate(docTemplate);
}

void dvProjectManager::AddGlobalDocumentTemplate(dvDocumentTemplate* docTemplate)
{
    if (!m_globalTemplate)
    {
        m_globalTemplate = new dvProjectTemplate;
        m_globalTemplate->SetDisplayName(wxS("Global"), 0);
    }
    m_globalTemplate->AddTemplate(docTemplate);
}

namespace {

// The lookup order of the four template searches: with a project that has a
// template, that template and then the global one (whose answer is final);
// otherwise the global template and then every project template in order.
template <class Find>
dvDocumentTemplate* FindInTemplates(dvProject* project, dvProjectTemplate* global,
                                    dvProjectTemplateList& templates, Find find)
{
    if (project && project->GetTemplate())
    {
        if (dvDocumentTemplate* found = find(project->GetTemplate()))
            return found;
        return global ? find(global) : nullptr;
    }
    if (global)
        if (dvDocumentTemplate* found = find(global))
            return found;
    for (dvProjectTemplate* projectTemplate : templates)
        if (dvDocumentTemplate* found = find(projectTemplate))
            return found;
    return nullptr;
}

} // namespace

dvDocumentTemplate* dvProjectManager::FindTemplateByInfo(wxClassInfo* classInfo, dvProject* project)
{
    return FindInTemplates(project, m_globalTemplate, m_projectTemplates,
                           [classInfo](dvProjectTemplate* t) { return t->FindTemplateByInfo(classInfo); });
}

dvDocumentTemplate* dvProjectManager::FindTemplateByType(const wxString& type, dvProject* project)
{
    return FindInTemplates(project, m_globalTemplate, m_projectTemplates,
                           [&type](dvProjectTemplate* t) { return t->FindTemplateByType(type); });
}

dvDocumentTemplate* dvProjectManager::FindTemplateByExtension(const wxString& extension, dvProject* project)
{
    return FindInTemplates(project, m_globalTemplate, m_projectTemplates,
                           [&extension](dvProjectTemplate* t) { return t->FindTemplateByExtension(extension); });
}

dvDocumentTemplate* dvProjectManager::FindTemplateByDisplayName(const wxString& name, dvProject* project)
{
    return FindInTemplates(project, m_globalTemplate, m_projectTemplates,
                           [&name](dvProjectTemplate* t) { return t->FindTemplateByDisplayName(name); });
}

dvProjectTemplate* dvProjectManager::AddProjectTemplate(dvProjectTemplate* projectTemplate)
{
    if (projectTemplate && !m_projectTemplates.Find(projectTemplate))
        m_projectTemplates.Append(projectTemplate);
    return projectTemplate;
}

dvProjectTemplate* dvProjectManager::FindProjectTemplateByInfo(wxClassInfo* classInfo)
{
    for (dvProjectTemplate* projectTemplate : m_projectTemplates)
        if (projectTemplate->GetProjectInfo() == classInfo)
            return projectTemplate;
    return nullptr;
}

dvProjectTemplate* dvProjectManager::FindProjectTemplateByType(const wxString& type)
{
    for (dvProjectTemplate* projectTemplate : m_projectTemplates)
        if (projectTemplate->GetTypeName() == type)
            return projectTemplate;
    return nullptr;
}

dvProjectTemplate* dvProjectManager::FindProjectTemplateByExtension(const wxString& extension)
{
    const wxString lower = extension.Lower();
    for (dvProjectTemplate* projectTemplate : m_projectTemplates)
        if (projectTemplate->GetExtensions().Index(lower, true) != wxNOT_FOUND)
            return projectTemplate;
    return nullptr;
}

dvProjectTemplate* dvProjectManager::FindProjectTemplateByDisplayName(const wxString& name)
{
    for (dvProjectTemplate* projectTemplate : m_projectTemplates)
        if (projectTemplate->GetDisplayName(0) == name)
            return projectTemplate;
    return nullptr;
}

void dvProjectManager::ClearTemplates()
{
    for (dvProjectTemplate* projectTemplate : m_projectTemplates)
        delete projectTemplate;
    m_projectTemplates.Clear();
    delete m_globalTemplate;
    m_globalTemplate = nullptr;
}

bool dvProjectManager::LoadTemplateSettings(wxConfigBase& config)
{
    for (dvProjectTemplate* projectTemplate : m_projectTemplates)
        projectTemplate->LoadConfig(config);
    if (m_globalTemplate)
        m_globalTemplate->LoadConfig(config);
    return true;
}

bool dvProjectManager::SaveTemplateSettings(wxConfigBase& config)
{
    for (dvProjectTemplate* projectTemplate : m_projectTemplates)
        projectTemplate->SaveConfig(config);
    if (m_globalTemplate)
        m_globalTemplate->SaveConfig(config);
    return true;
}
