/*
 * Works out the deposit day count and the clearing date of cheques against the calendar table.
 * contarDiasDeposito and calcularCompensacao take the calendar as a function from date to row, and
 * leitorCalendario supplies the one that reads the database. Both move a date past closed days and
 * collect a message for the user along the way. A date without a row is treated as open
 * throughout.
 */
#include "core/records/calendario.h"

#include "core/db/conexao.h"

namespace arv::db {

namespace {

const QString kSabado = QStringLiteral(" O DIA INFORMADO PARA DEPOSITO DO CHEQUE E SABADO");
const QString kDomingo = QStringLiteral(" O DIA INFORMADO PARA DEPOSITO DO CHEQUE E DOMINGO");
const QString kFeriado = QStringLiteral(" O DIA INFORMADO REFERE SE A UM FERIADO ");

// A calendar that marks every day as closed must not hold the screen forever.
constexpr int kMaiorAvanco = 366;

bool diaUtil(const std::optional<DiaCalendario> &d)
{
    return !d || (!d->sabado() && !d->domingo() && !d->feriado());
}

} // namespace

std::optional<DiaCalendario> lerDiaCalendario(QDate data)
{
    // Each call opens its own connection, so a walk over several days opens one for each day it
    // reads.
    Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const Resultado r = c.consultar(
        QStringLiteral("SELECT cDS, DATA, FT FROM ZTR_CALENDARIO WHERE MES = ? AND ANO = ? AND DIA = ? LIMIT 1"),
        {data.month(), data.year(), data.day()});
    if (r.vazio())
        return std::nullopt;
    const Linha &l = r.primeira();
    return DiaCalendario{l.texto(u"cDS"), l.texto(u"DATA"), l.texto(u"FT")};
}

LeitorCalendario leitorCalendario()
{
    return [](QDate d) { return lerDiaCalendario(d); };
}

std::optional<QString> motivoSemCompensacao(const std::optional<DiaCalendario> &dia)
{
    if (!dia)
        return std::nullopt;
    // The weekend is told from the short name DATA here, while contarDiasDeposito goes by the code
    // cDS, so a calendar row needs both filled in agreement. A holiday on a Saturday gives the
    // Saturday text, as that test comes first.
    if (dia->DATA == u"SB")
        return QStringLiteral("A DATA DE COMPENSAÇÃO DO CHEQUE VAI CAIR NO SABADO");
    if (dia->DATA == u"DO")
        return QStringLiteral("A DATA DE COMPENSAÇÃO DO CHEQUE VAI CAIR NO DOMINGO");
    if (dia->feriado())
        return kFeriado;
    return std::nullopt;
}

ContagemDeposito contarDiasDeposito(QDate operacao, QDate deposito, const LeitorCalendario &dia)
{
    ContagemDeposito c;
    c.deposito = deposito;
    c.diasCorridos = operacao.daysTo(deposito);
    // Set before the early return, so a deposit two days before the operation gives -2 in both
    // counts and keeps its date.
    c.dias = c.diasCorridos;
    if (c.diasCorridos < 0)
        return c;

    // With the operation on the 10th and the deposit on Saturday the 13th, the first count is 3;
    // the deposit moves to Monday the 15th and the count becomes 5.
    qint64 contagem = c.diasCorridos;
    if (const auto d = dia(deposito)) {
        if (d->sabado()) {
            c.mensagens << kSabado;
            c.deposito = deposito.addDays(2);
            contagem += 2;
        } else if (d->domingo()) {
            c.mensagens << kDomingo;
            c.deposito = deposito.addDays(1);
            contagem += 1;
        }
    }
    // Asks about the date after the weekend move, so a Monday holiday is caught. In the example
    // above it would put the count back to 3 and send the deposit on to the 16th, if that is a
    // working day.
    const auto d = dia(c.deposito);
    if (!d || !d->feriado()) {
        c.dias = contagem;
        return c;
    }
    // A holiday keeps the first count; the date leaves it for a working day.
    c.mensagens << kFeriado;
    c.dias = c.diasCorridos;
    if (c.deposito.day() == 31) {
        c.deposito = c.deposito.addDays(1);
        return c;
    }
    QDate proximo = c.deposito.addDays(1);
    // Steps over weekends and further holidays alike without adding messages; the holiday text
    // above is the only one for this move.
    for (int i = 0; i < kMaiorAvanco && !diaUtil(dia(proximo)); ++i)
        proximo = proximo.addDays(1);
    c.deposito = proximo;
    return c;
}

ParametrosCompensacao lerParametrosCompensacao()
{
    ParametrosCompensacao p;
    Conexao c = ABRIR_CONEXAO(QStringLiteral("CONFARV"));
    const Resultado r = c.consultar(QStringLiteral(
        "SELECT vInfCheqBC, Prz_InfCheqComp, Prz_SupCheqComp FROM parametros_financeiro WHERE SIT_REG = 'E' LIMIT 1"));
    // Without a row there is no threshold and both terms are 0, so the clearing search starts on
    // the deposit day itself.
    if (r.vazio())
        return p;
    const Linha &l = r.primeira();
    p.limite = l.dinheiro(u"vInfCheqBC");
    p.prazoAbaixo = l.inteiro(u"Prz_InfCheqComp");
    p.prazoAcima = l.inteiro(u"Prz_SupCheqComp");
    return p;
}

DataCompensacao calcularCompensacao(QDate deposito, texto::Dinheiro valor, const ParametrosCompensacao &p,
                                    const LeitorCalendario &dia)
{
    DataCompensacao c;
    // With a threshold of 300.00, a cheque of 299.99 takes prazoAbaixo and one of 300.00 takes
    // prazoAcima.
    c.prazo = !p.limite || valor >= *p.limite ? p.prazoAcima : p.prazoAbaixo;
    c.data = deposito.addDays(c.prazo);
    // The date and the term move together, so prazo stays the distance from the deposit. A term of
    // 2 from a Thursday lands on Saturday, passes Sunday and ends on an open Monday with a term of
    // 4 and two messages.
    for (int i = 0; i < kMaiorAvanco; ++i) {
        const std::optional<QString> motivo = motivoSemCompensacao(dia(c.data));
        if (!motivo)
            break;
        c.mensagens << *motivo;
        c.data = c.data.addDays(1);
        ++c.prazo;
    }
    return c;
}

} // namespace arv::db
