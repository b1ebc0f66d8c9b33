#pragma once

#include "core/db/aviso.h"
#include "core/db/resultado.h"

#include <QString>
#include <QStringList>

namespace arv::db {

// Screen identity and the process documentation (connection "ARVENTIS_DOC").
// The lookups never show a message; a missing row gives 0, "NÃO OBTIDO-STR" or
// "SEM PSE", a NULL column "VERIFICAR CAMPO NULO".

// Name of the procedure that the form carries out.
QString OBTER_NOME_PROCEDIMENTO(qint32 cfs);
// Name of the procedure with the process number.
QString OBTER_NOME_PROCEDIMENTO_PRC(qint32 prc);
// Action text of a step; "SEM PSE" when there is no live step.
QString OBTER_SEL_PROCESSO(qint32 pse);

// Process number of a procedure name; 0 when none.
qint32 OBTER_PRC(const QString &nomeProcedimento);
// Step number of an action text within the screen's own process; 0 when none.
qint32 OBTER_PSE(const QString &sel, qint32 prc);
qint32 OBTER_IDPSE(const QString &statusProcesso);
qint32 OBTER_TOPICO(const QString &nomeTopico);
qint32 OBTER_ASSUNTO(const QString &assunto);
qint32 OBTER_CODIGO_RELATORIO(const QString &relatorio);

// A column of the row whose numeric key column equals the key text, whatever
// its state; "NÃO OBTIDO-STR" also when the key is no number.
QString OBTER_CAMPO_DOC(const QString &chave, const QString &tabela, const QString &colunaChave,
                        const QString &colunaResultado);

// Module number of a module name, form number of a form name, rows in any state:
// empty text when none, NULL passed on.
Campo OBTER_CMS_MODULO(const QString &nomeModulo);
Campo OBTER_CFS_FORMULARIO(const QString &formulario);

// Action texts (SEL) of the live steps of a process, as the action combo offers them;
// the not-found notice only when the process has no live step at all.
ComAviso<QStringList> passosDoProcesso(qint32 prc);

// Entries of the documentation fillers (arv::ui::PREENCHER_COMBO_DOC and family
// put them into a list). A key that is no number finds nothing.
ComAviso<QStringList> listaComboDoc(const QString &tabela, const QString &coluna, const QString &colunaChave,
                                    const QString &chave);
ComAviso<QStringList> listaComboDocCmer(const QString &tabela, const QString &coluna, const QString &contexto,
                                        const QString &colunaChave, const QString &chave);
ComAviso<QStringList> listaComboDocSimples(const QString &tabela, const QString &coluna);
ComAviso<QStringList> listaModulos();
ComAviso<QStringList> listaStatusProcesso();
ComAviso<QStringList> listaRelatorios(const QString &pse);

} // namespace arv::db
