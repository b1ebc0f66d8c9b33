#pragma once

#include <QDate>
#include <QString>

#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace arv::ui {

// The checks that tell the user: each shows at most one message box, for the
// first failure, and answers true when the action may go on. The logic is in
// core/text; these only show what it answers.

// ---- Dates ------------------------------------------------------------------
bool CONSISTIR_DATA(const QString &data);
// hoje is the session date (Sessao::data).
bool CONSISTIR_DATA_PASSADA(const QString &data, QDate hoje);
bool CONSISTIR_DATA_LANCAMENTO(const QString &data, QDate hoje);
bool CONSISTIR_MES_ANO(const QString &mesAno);
bool CONSISTIR_DIA_MES(const QString &diaMes);
bool CONSISTIR_DIA_ANO(const QString &diaAno);
bool CONSISTIR_ANO(const QString &ano);
bool CONSISTIR_PERIODO(const QString &inicio, const QString &fim);
// True (gFLAG_COMPENSACAO "S") when the cheque would clear on a Saturday, a
// Sunday or a holiday, after telling which; the caller then moves the date on.
bool CONSISTIR_DATA_COMPENSACAO(const QString &data);

// ---- Date filter of the query screens ---------------------------------------
bool CONSISTIR_FILTRO_DATA(const QComboBox &legenda, const QComboBox &tipo, const QLineEdit &data,
                           const QLineEdit &inicio, const QLineEdit &fim, const QComboBox &periodo,
                           const QComboBox &ano);

// ---- Required fields ----------------------------------------------------------
// The value of a text box, combo box, label or masked box; throws for any other control.
QString valorDoControle(const QWidget &controle);
bool CONSISTIR_CAMPO_OBRIGATORIO(const QWidget &controle, const QString &legenda);
// The same message for a box that holds something that counts as nothing given.
bool RECUSAR_CAMPO_OBRIGATORIO(const QString &legenda);
bool CONSISTIR_CAMPO_OBRIGATORIO_ISS(const QWidget &lista, const QWidget &codigo, const QString &legenda);
bool CONSISTIR_DATA_OBRIGATORIA(const QWidget &data, const QString &legenda);

// ---- Money boxes --------------------------------------------------------------
// Digits, backspace and one comma pass; Enter runs aoEnter; every other key is dropped.
void instalarFiltroValor(QLineEdit *caixa, std::function<void()> aoEnter = {});

// ---- Party registers ------------------------------------------------------------
// idtRS as the screens pass it (its decimal text); classe, cMun, inscricao and uf are
// taken and not read.
bool CONSISTIR_CNPJ_CPF_EXISTENTE(qint16 pse, qint32 crs, const QString &idtRS, qint16 classe, qint32 cMun,
                                  const QString &tipoPessoa, const QString &documento, const QString &inscricao,
                                  const QString &uf);
bool CONSISTIR_SOCIO_CLIENTE(const QString &tipoPessoa, const QString &documento, qint32 crs);
bool CONSISTIR_SOCIO(const QString &tipoPessoa, const QString &documento, qint32 crs);
// The caller's IE is replaced by its unmasked text whatever the answer.
bool CONSISTIR_INSCRICAO_ESTADUAL(const QString &uf, QString &ie, qint32 cMun);

} // namespace arv::ui
