#pragma once

#include <QString>
#include <QStringView>

// What the loan screen's files share: its own mode words, the steps that mean
// the loan entry, the procedures of its error tags and its messages.
namespace arv::tesouraria::emprestimo::interno {

namespace modo {
inline constexpr QStringView EMPRESTAR = u"EMPRESTAR";
inline constexpr QStringView CALCULAR = u"CALCULAR";
inline constexpr QStringView CONCLUIR = u"CONCLUIR";
inline constexpr QStringView ANULA = u"ANULA";
} // namespace modo

// The process steps of the loan entry, on the receivable and on the payable side.
inline constexpr qint32 PSE_EMPRESTIMO_RECEITA = 4111;
inline constexpr qint32 PSE_EMPRESTIMO_DESPESA = 4185;

// Procedures in the screen's error tags ("F-0353-" and five digits).
namespace p {
inline constexpr int BtConcluir_Click = 4;
inline constexpr int BtConfirmar_Click = 4;
inline constexpr int BtCalcular_Click = 9;
inline constexpr int AJUSTAR_GRIDDADOS = 9;
inline constexpr int GRIDDADOS_Click = 10;
inline constexpr int CALCULAR_JRSIMPLES = 13;
inline constexpr int CALCULAR_JRCOMPOSTO = 15;
inline constexpr int CONSISTE_REPETICAO = 23;
} // namespace p

// Names of the payment types the entry acts on, compared letter for letter.
namespace tipo {
inline constexpr QStringView DINHEIRO = u"DINHEIRO";
inline constexpr QStringView BOLETO = u"BOLETO";
inline constexpr QStringView BOLETO_BANCARIO = u"BOLETO BANCARIO";
inline constexpr QStringView CREDITO_CC = u"CREDITO C.CORRENTE";
inline constexpr QStringView ESPECIAL = u"ESPECIAL";
inline constexpr QStringView ANTECIPADO = u"ANTECIPADO";
inline constexpr QStringView NOTA_PROMISORIA = u"NOTA PROMISORIA";
inline constexpr QStringView CHEQUE = u"CHEQUE";
inline constexpr QStringView CARTAO_CREDITO = u"CARTAO CREDITO";
inline constexpr QStringView CARTAO_DEBITO = u"CARTAO DEBITO";
inline constexpr QStringView DEBITO_CC = u"DEBITO C.CORRENTE";
inline constexpr QStringView C_CREDITO = u"C.CREDITO";
inline constexpr QStringView C_DEBITO = u"C.DEBITO";
inline constexpr QStringView C_CONTA = u"C.CONTA";
} // namespace tipo

// Captions of the account or card list that steer the choice of an account.
namespace legenda {
inline constexpr QStringView CONTA_CORRENTE = u"CONTA CORRENTE";
inline constexpr QStringView CARTAO_CREDITO = u"CARTAO CREDITO";
inline constexpr QStringView CARTAO_DEBITO = u"CARTAO DE DEBITO";
} // namespace legenda

inline constexpr QStringView TITULO_INFORMACAO = u"ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO";

} // namespace arv::tesouraria::emprestimo::interno
