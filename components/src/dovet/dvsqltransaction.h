// The transaction scope of the SQLite project file: one save, one
// transaction, with the project's bookkeeping put back when it fails.
#pragma once

#include "dovet/dvsqlstorage.h"

#include <vector>

/// One transaction on a project file, as a scope. The outermost scope begins
/// the transaction (BEGIN IMMEDIATE) and remembers the project's add and
/// delete lists, modified flags and the storage's metadata record, and which
/// documents of the subtree given (the ones the work may mark saved) are
/// modified; scopes made inside it join. Commit() of the outermost
/// scope commits unless some write inside failed; otherwise, and when the
/// scope ends uncommitted, everything is rolled back and the remembered
/// state is put back. A nested scope that ends uncommitted fails the whole
/// transaction.
class dvSQLTransaction
{
public:
    dvSQLTransaction(dvProjectSQLStorage* storage, dvProject* project, dvDocument* documents = nullptr);
    ~dvSQLTransaction();

    /// The transaction was begun or joined.
    bool IsOk() const { return m_ok; }
    /// True when the work is (or, for a nested scope, may still be)
    /// committed.
    bool Commit();

private:
    /// Undoes everything; with report, tells the user that the save failed.
    void Rollback(bool report);
    void RememberDocuments(dvDocument* doc);

    dvProjectSQLStorage* m_storage;
    dvProject* m_project;
    bool m_ok = false;
    bool m_outermost = false;
    bool m_done = false;
    wxArrayString m_addList;
    wxArrayString m_deleteList;
    bool m_indexModified = false;
    bool m_contentModified = false;
    std::vector<dvDocument*> m_modifiedDocuments;
    dvSQLMetaData m_metaData;

    wxDECLARE_NO_COPY_CLASS(dvSQLTransaction);
};
