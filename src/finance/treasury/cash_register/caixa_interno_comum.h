#pragma once

#include "core/text/dinheiro.h"
#include "core/ui/grade.h"
#include "finance/treasury/cash_register/caixa_interno_dados.h"

#include <QString>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

// What the files of the cash-register screen share: its mode words and steps, its
// procedures in the error tags, amounts as it writes and reads them, and the columns
// its session lists have in common.
namespace arv::tesouraria::caixa_interno {

using texto::Dinheiro;
using ui::Grade;

// Mode words of this screen.
inline const QString kIniciar = QStringLiteral("INICIAR");
inline const QString kAbertura = QStringLiteral("ABERTURA");
inline const QString kSel = QStringLiteral("SEL");
inline const QString kFechar = QStringLiteral("FECHAR");
inline const QString kEntrada = QStringLiteral("ENTRADA");
inline const QString kSaida = QStringLiteral("SAIDA");

// Process steps.
inline constexpr qint32 kPassoAbertura = 4150;
inline constexpr qint32 kPassoSaldo = 4151;
inline constexpr qint32 kPassoFechamento = 4152;
inline constexpr qint32 kPassoEntrada = 4153;
inline constexpr qint32 kPassoSangria = 4154;

inline const QString kSangria = QStringLiteral("PFC04-SANGRIA CAIXA");
inline const QString kTodas = QStringLiteral("TODAS");

// Procedures of this screen in its error tags.
namespace p {
inline constexpr int MOSTRAR_VALORES = 4;
inline constexpr int BtOK_Click = 7;
inline constexpr int CHKTODOS_Click = 12;
inline constexpr int CMBOPENTRADA_Click = 14;
inline constexpr int GRIDSALDO_Click = 24;
inline constexpr int TXTCARTAO_Change = 25;
inline constexpr int TXTCARTAO_KeyPress = 26;
inline constexpr int TXTCARTAO_LostFocus = 27;
inline constexpr int TXTCHEQUE_Change = 28;
inline constexpr int TXTCHEQUE_KeyPress = 29;
inline constexpr int TXTCHEQUE_LostFocus = 30;
inline constexpr int TXTDINHEIRO_KeyPress = 32;
inline constexpr int AJUSTAR_GRIDCONSULTA = 35;
inline constexpr int CmbOperacao_Click = 36;
inline constexpr int CARREGAR_GRIDCONSULTA = 37;
inline constexpr int TXTDINHEIRO_LostFocus = 39;
inline constexpr int TXTVALE_Change = 40;
inline constexpr int TXTVALE_KeyPress = 41;
inline constexpr int TXTVALE_LostFocus = 42;
inline constexpr int AJUSTAR_GRIDSANGRIA = 47;
inline constexpr int AJUSTAR_GRIDSALDO = 48;
inline constexpr int GRAVAR_FIN_CTACXA_DIFCAIXA = 49;
inline constexpr int CARREGAR_GRIDSANGRIA = 50;
inline constexpr int MOSTRAR_TOTAL = 51;
inline constexpr int ZERAR_VARIAVEIS = 52;
inline constexpr int AJUSTAR_GRIDMOVE = 53;
inline constexpr int CARREGAR_GRIDMOVE = 54;
inline constexpr int MOSTRAR_CONTA_CAIXA = 63;
inline constexpr int AJUSTAR_GRIDCAIXACENTRAL = 66;
inline constexpr int CMBNR_CXA_Click = 67;
} // namespace p

// The tick of a pick-up row.
inline constexpr int kColunaSangria = 5;
inline const QString kMarcado = QStringLiteral("Sim");

using Al = Grade::Alinhamento;
inline constexpr Al C = Al::CentroCentro;
inline constexpr Al E = Al::EsquerdaCentro;
inline constexpr Al G = Al::Geral;

// The columns the session's lists share: the movement, the operation, then the
// cheque and card details; each list adds its own mark column and last three.
inline std::vector<Grade::Cabecalho> colunasMovimento(Grade::Cabecalho operacao,
                                                       std::optional<Grade::Cabecalho> marca,
                                                       std::array<Grade::Cabecalho, 3> finais)
{
    std::vector<Grade::Cabecalho> c{{u"DATA", 1300, C}, {u"RAZÃO SOCIAL", 4500, G}, {u"ENTRADA", 1500, E},
                                    {u"SAIDA", 1500, E}, operacao};
    if (marca)
        c.push_back(*marca);
    c.insert(c.end(), {{u"NR.CHEQUE", 1700, G},       {u"BANCO", 2300, G},         {u"DOCUMENTO", 2000, C},
                       {u"OBSERVAÇÃO", 4000, C},      {u"DUPLICATA", 1000, C},     {u"FATURA", 1000, C},
                       {u"TELCHEQUE", 1500, C},       {u"CONTACHEQUE", 2000, C},   {u"AGENCIACHEQUE", 1500, C},
                       {u"CPFCHEQUE", 1500, C},       {u"RGCHEQUE", 1400, C},      {u"TITULAR CHEQUE", 3000, C},
                       {u"ENDEREÇO CLIENTE BALCAO", 3000, C}, {u"CARTAO CREDITO", 1500, C}, {u"NR ORPAG", 1200, C},
                       {u"DATA CHEQUE", 1400, C},     {u"TP CONTA", 1000, C},      {u"NR BANCO", 1200, C},
                       {u"PRACA", 900, C}});
    c.insert(c.end(), finais.begin(), finais.end());
    return c;
}

inline QString valorTexto(Dinheiro d)
{
    return d.formatar();
}

// An amount typed in Brazilian form; an empty box or one without digits is 0.
inline Dinheiro lerValor(const QString &texto)
{
    return Dinheiro::doBrasil(texto, texto::Arredondamento::MetadeParaCima).value_or(Dinheiro());
}

// An opening amount: the keys let no sign in, so a pasted negative is no amount,
// as text without digits is; a drawer never opens with less than nothing.
inline Dinheiro lerAbertura(const QString &texto)
{
    return std::max(lerValor(texto), Dinheiro());
}

// Whether a box holds an amount that could be counted ("0" and "0,00" do); empty
// or pasted text without one, or a pasted negative, does not.
inline bool contemValor(const QString &texto)
{
    const std::optional<Dinheiro> d = Dinheiro::doBrasil(texto.trimmed(), texto::Arredondamento::MetadeParaCima);
    return d && *d >= Dinheiro();
}

inline QString textoCodigo(const std::optional<qint32> &c)
{
    return c ? QString::number(*c) : QString();
}

// The register number as the header shows it: three digits.
inline QString numeroCaixa(const QString &nr)
{
    bool ok = false;
    const int n = nr.toInt(&ok);
    return ok ? QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')) : nr;
}

inline QString textoOpcional(const std::optional<Dinheiro> &d)
{
    return d && *d != Dinheiro() ? valorTexto(*d) : QStringLiteral("0,00");
}

inline QString operacaoTexto(const MovimentoSessao &m)
{
    return m.opfi ? QString::number(*m.opfi) + QLatin1Char('-') + m.operacao : QString();
}

inline QString razaoSocial(const QString &r)
{
    return r.isEmpty() ? QStringLiteral("CLIENTE NÃO IDENTIFICADO") : r;
}

} // namespace arv::tesouraria::caixa_interno
