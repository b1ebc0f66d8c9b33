// The billing query's readers: the two billing-file lists with their totals, and
// the lookups of the order and product filters.
#include "reports/billing/faturamento_dados.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/text/datas.h"

#include <QStringView>

#include <array>
#include <limits>
#include <set>
#include <span>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace arv::relatorios::faturamento {

namespace {

const QString kArventis = u"ARVENTIS"_s;

// How a cell is made from its row: the text as read, money "##,###,##0.00", a
// date "DD/MM/YYYY", or one of the composed cells of the lists.
enum class Forma {
    Vazia,
    Texto,
    Dinheiro,
    Data,
    NotaEntrada, // NR_NFE "000000000" " - " DT_NFE, when the entry date is known
    NotaSaida,   // NR_DF "000000000" "-" DT_DF, when the own NF-e number is known
    Rmx,         // "RMX -> " RMX, when there is a goods-issue protocol
    Item,        // the row's number in the list, 1 for the first
    Nove,        // a number "000000000", when there is one
    Devolucao,   // the return status of the document's pre-invoice kind
};

struct Celula {
    Forma forma = Forma::Vazia;
    QStringView coluna = {};
    QStringView segunda = {}; // the date of the composed note cells
};

// The 16 cells both lists begin with.
constexpr std::array<Celula, 16> kArquivo = {{
    {Forma::Texto, u"IDFat"}, {Forma::Texto, u"NR_OS"}, {Forma::Texto, u"CODIGO"}, {Forma::Texto, u"NOME_PRODUTO"},
    {Forma::Texto, u"PN_CLIENTE"}, {Forma::Dinheiro, u"vRECEITA"}, {Forma::Texto, u"SERIE_PECA"},
    {Forma::Texto, u"CTRL_INTERNO"}, {Forma::Texto, u"RMR"}, {Forma::NotaEntrada, u"NR_NFE", u"DT_NFE"},
    {Forma::Texto, u"RAZAO_SOCIAL"}, {Forma::Texto, u"CCSP"}, {Forma::Texto, u"DM"}, {Forma::Texto, u"SIT_ITEM"},
    {Forma::Texto, u"OCC"}, {Forma::Texto, u"NOME_SETOR"},
}};

constexpr auto kPendentes = juntar(kArquivo, std::array<Celula, 3>{{
    {Forma::Data, u"DT_EM"},
    {Forma::Texto, u"SSERV"},
    {Forma::Texto, u"STATUS"},
}});

constexpr auto kDetalhe = juntar(kArquivo, std::array<Celula, 10>{{
    {Forma::Vazia},
    {Forma::Data, u"DT_EM"},
    {Forma::Rmx, u"RMX"},
    {Forma::Texto, u"NR_FISCAL"},
    {Forma::NotaSaida, u"NR_DF", u"DT_DF"},
    {Forma::Texto, u"TIPO_CTRLS"},
    {Forma::Texto, u"NR_CTRLS"},
    {Forma::Texto, u"NR_ERM"},
    {Forma::Data, u"DT_FIN"},
    {Forma::Texto, u"STATUS"},
}});

// The billed documents and the fiscal billing records: the document, its values,
// protocol and NF-e, the control of the row and the statuses.
constexpr std::array<Celula, 28> kDocumentos = {{
    {Forma::Item},
    {Forma::Texto, u"NR_FAT"},
    {Forma::Data, u"DT_FAT"},
    {Forma::Texto, u"RAZAO_SOCIAL"},
    {Forma::Nove, u"NR_NFE"},
    {Forma::Data, u"DT_NFE"},
    {Forma::Texto, u"CCSP"},
    {Forma::Texto, u"OCC"},
    {Forma::Data, u"DT_ENTRADA"},
    {Forma::Dinheiro, u"vTotServ"},
    {Forma::Dinheiro, u"vTotVda"},
    {Forma::Dinheiro, u"vTotFat"},
    {Forma::Dinheiro, u"vTotFrete"},
    {Forma::Dinheiro, u"vTotSeguro"},
    {Forma::Dinheiro, u"vTotOutros"},
    {Forma::Dinheiro, u"vTotDesc"},
    {Forma::Dinheiro, u"vTotReceita"},
    {Forma::Texto, u"RMX"},
    {Forma::Texto, u"NR_FISCAL"},
    {Forma::Nove, u"NR_DF"},
    {Forma::Data, u"DT_DF"},
    {Forma::Texto, u"TIPO_CTRLS"},
    {Forma::Texto, u"NR_CTRLS"},
    {Forma::Texto, u"NR_ERM"},
    {Forma::Data, u"DT_FIN"},
    {Forma::Texto, u"QTD_ITEM"},
    {Forma::Devolucao, u"PRNF"},
    {Forma::Texto, u"STATUS"},
}};

QString nove(const db::Campo &c)
{
    return QStringLiteral("%1").arg(c.value_or(QString()).toLongLong(), 9, 10, QLatin1Char('0'));
}

// A date or money column's value; nullopt for NULL, refused when it holds none.
std::optional<QDate> lerData(const db::Campo &c)
{
    if (!c)
        return std::nullopt;
    const std::optional<QDate> d = texto::lerDataBanco(*c);
    if (!d)
        throw db::ErroBanco(u"a date column holds no date: "_s + *c);
    return d;
}

std::optional<texto::Dinheiro> lerDinheiro(const db::Campo &c)
{
    if (!c)
        return std::nullopt;
    const std::optional<texto::Dinheiro> d = texto::Dinheiro::doBanco(*c);
    if (!d)
        throw db::ErroBanco(u"a money column holds no amount: "_s + *c);
    return d;
}

QString data(const db::Campo &c)
{
    const std::optional<QDate> d = lerData(c);
    return d ? texto::FORMATAR_DATA(*d) : QString();
}

// A list's cells, each made from its row when the grid asks for it.
class CelulasLista final : public db::CelulasSobDemanda {
public:
    CelulasLista(db::Resultado r, std::span<const Celula> celulas) : r_(std::move(r)), celulas_(celulas)
    {
        if (r_.linhas() > std::numeric_limits<qint32>::max())
            throw db::ErroBanco(u"the list holds more rows than its counter counts"_s);
        const db::Colunas nomes(r_.colunas());
        for (const Celula &c : celulas_) {
            indices_.push_back(c.coluna.isEmpty() ? -1 : nomes.indiceExigido(c.coluna));
            segundas_.push_back(c.segunda.isEmpty() ? -1 : nomes.indiceExigido(c.segunda));
        }
    }

    int linhas() const override { return r_.linhas(); }
    int colunas() const override { return static_cast<int>(celulas_.size()); }
    // Told from the fields, without making the text: the grid asks it of every
    // cell, and shows only the few it paints. A field that holds no value is
    // refused here as the text would refuse it.
    bool temTexto(int linha, int coluna) const override
    {
        const auto i = static_cast<size_t>(coluna);
        const db::Linha &l = r_[linha];
        const auto campo = [&l](int indice) -> const db::Campo & { return l.campo(indice); };
        switch (celulas_[i].forma) {
        case Forma::Vazia: return false;
        case Forma::Texto: {
            const db::Campo &c = campo(indices_[i]);
            return c && !c->isEmpty();
        }
        case Forma::Dinheiro: return lerDinheiro(campo(indices_[i])).has_value();
        case Forma::Data: return lerData(campo(indices_[i])).has_value();
        case Forma::NotaEntrada: return lerData(campo(segundas_[i])).has_value();
        case Forma::NotaSaida:
            if (!campo(indices_[i]))
                return false;
            lerData(campo(segundas_[i]));
            return true;
        case Forma::Item: return true;
        case Forma::Rmx:
        case Forma::Nove:
        case Forma::Devolucao: return campo(indices_[i]).has_value();
        }
        return false;
    }

    QString texto(int linha, int coluna) const override
    {
        const auto i = static_cast<size_t>(coluna);
        const db::Linha &l = r_[linha];
        const auto campo = [&l](int indice) -> const db::Campo & { return l.campo(indice); };
        switch (celulas_[i].forma) {
        case Forma::Vazia: return {};
        case Forma::Texto: return campo(indices_[i]).value_or(QString());
        case Forma::Dinheiro: {
            const std::optional<texto::Dinheiro> d = lerDinheiro(campo(indices_[i]));
            return d ? d->formatar() : QString();
        }
        case Forma::Data: return data(campo(indices_[i]));
        case Forma::NotaEntrada: {
            // A dated note whose number is missing shows the date alone, not a number 0.
            const db::Campo &dia = campo(segundas_[i]);
            const db::Campo &numero = campo(indices_[i]);
            return dia ? (numero ? nove(numero) : QString()) + u" - "_s + data(dia) : QString();
        }
        case Forma::NotaSaida: {
            const db::Campo &numero = campo(indices_[i]);
            return numero ? nove(numero) + u'-' + data(campo(segundas_[i])) : QString();
        }
        case Forma::Rmx: {
            const db::Campo &rmx = campo(indices_[i]);
            return rmx ? u"RMX -> "_s + *rmx : QString();
        }
        case Forma::Item: return QString::number(linha + 1);
        case Forma::Nove: {
            const db::Campo &numero = campo(indices_[i]);
            return numero ? nove(numero) : QString();
        }
        case Forma::Devolucao: return statusDevolucao(campo(indices_[i]));
        }
        return {};
    }

private:
    db::Resultado r_;
    std::span<const Celula> celulas_;
    std::vector<int> indices_;
    std::vector<int> segundas_;
};

Totais lerTotais(db::Conexao &c, Lista lista, const FiltrosFaturamento &f)
{
    const db::Resultado r = c.consultar(consultaTotais(lista, f));
    Totais t;
    if (r.vazio())
        return t;
    const db::Linha &l = r.primeira();
    const qint64 itens = l.numero(u"ITENS").value_or(0);
    if (itens > std::numeric_limits<qint32>::max())
        throw db::ErroBanco(u"the list holds more service orders than its counter counts"_s);
    t.itens = static_cast<qint32>(itens);
    t.total = l.dinheiro(u"TOTAL").value_or(texto::Dinheiro());
    return t;
}

// The totals of a billing-file list from its own rows: every join past the file
// and its service orders is a left join, so the rows hold each file and service
// order the totals count, repeated by the joined lines. Each pair counts once,
// each file's revenue adds once.
Totais totaisDasLinhas(const db::Resultado &r)
{
    Totais t;
    const db::Colunas nomes(r.colunas());
    const int iArquivo = nomes.indiceExigido(u"IDFat"), iOs = nomes.indiceExigido(u"NR_OS"),
              iReceita = nomes.indiceExigido(u"vRECEITA");
    const auto numero = [](const db::Campo &c) -> std::optional<qint64> {
        if (!c)
            return std::nullopt;
        bool ok = false;
        const qint64 n = c->trimmed().toLongLong(&ok);
        if (!ok)
            throw db::ErroBanco(u"a key column holds no number: "_s + *c);
        return n;
    };
    std::set<std::pair<qint64, std::optional<qint64>>> pares;
    std::set<qint64> arquivos;
    for (const db::Linha &l : r) {
        const std::optional<qint64> arquivo = numero(l.campo(iArquivo));
        if (!arquivo)
            throw db::ErroBanco(u"a billing file without its key"_s);
        pares.emplace(*arquivo, numero(l.campo(iOs)));
        if (!arquivos.insert(*arquivo).second)
            continue;
        if (const std::optional<texto::Dinheiro> d = lerDinheiro(l.campo(iReceita)))
            t.total += *d;
    }
    if (pares.size() > static_cast<size_t>(std::numeric_limits<qint32>::max()))
        throw db::ErroBanco(u"the list holds more service orders than its counter counts"_s);
    t.itens = static_cast<qint32>(pares.size());
    return t;
}

ResultadoLista listar(Lista lista, const db::Consulta &consulta, std::span<const Celula> celulas,
                      const FiltrosFaturamento &f)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    ResultadoLista r;
    db::Resultado linhas = c.consultar(consulta);
    // The file lists fold their totals from the rows just read; the document lists
    // add each document once, which their rows do not show.
    const bool arquivos = lista == Lista::Pendentes || lista == Lista::Detalhe;
    if (arquivos && !linhas.vazio())
        r.totais = totaisDasLinhas(linhas);
    r.linhas = db::LinhasSobDemanda(std::make_shared<CelulasLista>(std::move(linhas), celulas));
    if (!arquivos && !r.linhas.empty())
        r.totais = lerTotais(c, lista, f);
    return r;
}

} // namespace

ResultadoLista listarPendentes(const FiltrosFaturamento &f)
{
    return listar(Lista::Pendentes, consultaPendentes(f), kPendentes, f);
}

ResultadoLista listarDetalhe(const FiltrosFaturamento &f)
{
    return listar(Lista::Detalhe, consultaDetalhe(f), kDetalhe, f);
}

ResultadoLista listarFaturados(const FiltrosFaturamento &f)
{
    return listar(Lista::Faturados, consultaFaturados(f), kDocumentos, f);
}

ResultadoLista listarFiscal(const FiltrosFaturamento &f)
{
    return listar(Lista::Fiscal, consultaFiscal(f), kDocumentos, f);
}

QString statusDevolucao(const std::optional<QString> &prnf)
{
    if (!prnf)
        return {};
    // Compared as a value, as the kind is kept.
    bool ok = false;
    const qint64 tipo = prnf->trimmed().toLongLong(&ok);
    if (ok && (tipo == 1 || tipo == 6 || tipo == 7))
        return u"GOOD-OK"_s;
    if (ok && tipo == 4)
        return u"DIV REPARADO"_s;
    return u"OUTROS"_s;
}

} // namespace arv::relatorios::faturamento
