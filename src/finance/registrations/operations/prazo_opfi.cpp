#include "finance/registrations/operations/prazo_opfi.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/gravacao.h"
#include "core/db/leitura_confirmada.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/guardas.h"

namespace arv::cadastros {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

db::Valor valorDia(const std::optional<int> &dia)
{
    return dia ? db::Valor(QString::number(*dia)) : db::Valor::nulo();
}

std::optional<int> diaDoCampo(const db::Linha &l, int k)
{
    const QString col = QStringLiteral("PRAZO_") + QString::number(k);
    if (l.nulo(col))
        return std::nullopt;
    return static_cast<int>(l.inteiro(col));
}

// Key of the live term with the count and days (the days past the count do not count).
std::optional<qint32> prazoVivo(db::Conexao &c, int tpar, const DiasPrazo &dias)
{
    db::Consulta q(QStringLiteral("SELECT pOpfi FROM finztr_opfi_prazo_fatura WHERE SIT_REG = 'E' AND Tpar = ?"),
                   {tpar});
    for (int k = 1; k <= tpar && k <= 6; ++k) {
        if (dias[k - 1])
            q.add(QStringLiteral("AND PRAZO_") + QString::number(k) + QStringLiteral(" = ?"), {*dias[k - 1]});
        else
            q.add(QStringLiteral("AND PRAZO_") + QString::number(k) + QStringLiteral(" IS NULL"));
    }
    q.add(QStringLiteral("ORDER BY pOpfi LIMIT 1"));
    const auto v = c.valor(q.sql(), q.parametros());
    if (!v)
        return std::nullopt;
    return v->toInt();
}

Prazo prazoDaLinha(const db::Linha &l)
{
    Prazo p;
    p.pOpfi = static_cast<qint32>(l.inteiro(u"pOpfi"));
    p.nome = l.texto(u"PRAZO_OPFI");
    p.tpar = static_cast<int>(l.inteiro(u"Tpar"));
    p.tparNulo = l.nulo(u"Tpar");
    for (int k = 1; k <= 6; ++k)
        p.dias[k - 1] = diaDoCampo(l, k);
    return p;
}

} // namespace

QStringList itensContagem()
{
    QStringList r;
    for (int n = 2; n <= 6; ++n)
        r << textoDaContagem(n);
    return r;
}

QString textoDaContagem(int contagem)
{
    if (contagem < 2 || contagem > 6)
        return {};
    return QStringLiteral("PARCELADO ") + QString::number(contagem) + QStringLiteral(" VEZ");
}

int contagemDoTexto(const QString &texto)
{
    for (int n = 2; n <= 6; ++n)
        if (texto == textoDaContagem(n))
            return n;
    return 0;
}

std::optional<int> diaDaEscolha(const QString &texto, bool primeiroPicker)
{
    if (primeiroPicker && texto == QStringLiteral("A VISTA"))
        return 0;
    int digitos = 0;
    if (texto.mid(3, 4) == QStringLiteral("DIAS"))
        digitos = 2;
    else if (texto.mid(4, 4) == QStringLiteral("DIAS"))
        digitos = 3;
    else
        return std::nullopt;
    bool ok = false;
    const int dia = texto.left(digitos).toInt(&ok);
    if (!ok || dia < 0)
        return std::nullopt;
    return dia;
}

std::optional<QString> nomePrazo(const QString &textoContagem, const DiasPrazo &dias)
{
    const int n = contagemDoTexto(textoContagem);
    if (n == 0)
        return std::nullopt;
    QStringList partes;
    for (int k = 0; k < n; ++k)
        partes << (dias[k] ? QString::number(*dias[k]) : QString());
    return textoContagem + QStringLiteral("-") + partes.join(QLatin1Char('/')) + QStringLiteral(" DIAS");
}

QString nomeArmazenado(const QString &nome)
{
    return nome.left(40);
}

bool diaPosteriorValido(std::optional<int> anterior, int dia)
{
    return anterior.value_or(0) < dia;
}

QString mensagemPrazo(int numero)
{
    static const char *const kOrdinal[] = {"PRIMEIRA", "SEGUNDA", "TERCEIRA", "QUARTA", "QUINTA", "SEXTA"};
    const QString selecione = QStringLiteral("NÃO DIGITE O VALOR NO COMBO ,SELECIONE O VALOR  ");
    auto base = [&](int k) -> QString {
        return QStringLiteral("POR FAVOR INFORME O PRAZO DA ") + QString::fromLatin1(kOrdinal[k - 1])
            + QStringLiteral(" PARCELA");
    };
    switch (numero) {
    case 1: return QStringLiteral("POR FAVOR INFORME O NUMERO DE PARCELAS  ");
    case 2: case 3: case 4: case 5: case 6: return base(numero - 1) + QStringLiteral("  ");
    case 7: return base(1) + QStringLiteral("  ") + selecione;
    case 8: return base(2) + QStringLiteral("  ") + selecione;
    case 9: return base(3) + QStringLiteral(" - ") + selecione;
    case 10: return base(3) + QStringLiteral(" ") + selecione;
    case 11: return base(3) + QStringLiteral("  ") + selecione;
    case 12: return base(4) + QStringLiteral("  ") + selecione;
    case 13: return base(5) + QStringLiteral(" ") + selecione;
    case 14: return base(5) + QStringLiteral("  ") + selecione;
    case 15: return base(6) + QStringLiteral("  ");
    case 16: return base(6) + QStringLiteral("  ") + selecione;
    default: return {};
    }
}

std::optional<FalhaPrazo> consistirPrazo(const QString &textoContagem, const std::array<QString, 6> &textosPickers,
                                         const DiasPrazo &dias)
{
    if (textoContagem.isEmpty())
        return FalhaPrazo{mensagemPrazo(1), 0};
    // A typed count outside the list would store a term whose name and days disagree.
    const int n = contagemDoTexto(textoContagem);
    if (n == 0)
        return FalhaPrazo{mensagemPrazo(1), 0};

    enum Tipo { PickerVazio, PickerVazioComDia, DiaAusente };
    struct Regra {
        Tipo tipo;
        int k;
        int msg;
    };
    static const std::vector<Regra> kRegras[7] = {
        {}, {},
        {{PickerVazio, 1, 2}, {PickerVazio, 2, 3}, {DiaAusente, 1, 2}, {DiaAusente, 2, 3}},
        {{PickerVazioComDia, 1, 2}, {PickerVazioComDia, 2, 3}, {PickerVazioComDia, 3, 4},
         {DiaAusente, 1, 7}, {DiaAusente, 2, 8}, {DiaAusente, 3, 9}},
        {{PickerVazio, 1, 2}, {PickerVazio, 2, 3}, {PickerVazio, 3, 4}, {PickerVazio, 4, 5},
         {DiaAusente, 1, 7}, {DiaAusente, 2, 8}, {DiaAusente, 3, 10}, {DiaAusente, 4, 12}},
        {{PickerVazio, 1, 2}, {PickerVazio, 2, 3}, {PickerVazio, 3, 4}, {PickerVazio, 4, 5}, {PickerVazio, 5, 6},
         {DiaAusente, 1, 7}, {DiaAusente, 2, 8}, {DiaAusente, 3, 11}, {DiaAusente, 4, 12}, {DiaAusente, 5, 13}},
        {{PickerVazio, 1, 7}, {PickerVazio, 2, 8}, {PickerVazio, 3, 4}, {PickerVazio, 4, 5}, {PickerVazio, 5, 6},
         {PickerVazio, 6, 15}, {DiaAusente, 1, 7}, {DiaAusente, 2, 8}, {DiaAusente, 3, 11}, {DiaAusente, 4, 12},
         {DiaAusente, 5, 14}, {DiaAusente, 6, 16}},
    };
    for (const Regra &r : kRegras[n]) {
        const bool pickerVazio = textosPickers[r.k - 1].isEmpty();
        const bool diaPosto = dias[r.k - 1].has_value();
        const bool falha = (r.tipo == PickerVazio && pickerVazio)
            || (r.tipo == PickerVazioComDia && pickerVazio && diaPosto) || (r.tipo == DiaAusente && !diaPosto);
        if (falha)
            return FalhaPrazo{mensagemPrazo(r.msg), r.k};
    }
    // An earlier day changed after a later one was accepted is caught here.
    for (int k = 2; k <= n; ++k)
        if (!diaPosteriorValido(dias[k - 2], *dias[k - 1]))
            return FalhaPrazo{QStringLiteral("PRAZO INFORMADO NÃO E VALIDO"), k};
    return std::nullopt;
}

std::optional<qint32> prazoDuplicado(int tpar, const DiasPrazo &dias)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return prazoVivo(c, tpar, dias);
}

db::Aviso avisoPrazoDuplicado(qint32 pOpfi)
{
    return {QStringLiteral("POR FAVOR VERIFICAR JA EXISTE PRAZO CADASTRADO-POR FAVOR VERIFICAR O PRAZO -> ")
                + QString::number(pOpfi),
            {}, db::Aviso::Icone::Nenhum};
}

db::ComAviso<qint32> GRAVAR_FINZTR_OPFI_PRAZO_FATURA(const QString &nome, int tpar, const DiasPrazo &dias)
{
    return db::emTransacao(kArventis,
                           [&](db::Conexao &c) { return GRAVAR_FINZTR_OPFI_PRAZO_FATURA(c, nome, tpar, dias); });
}

db::ComAviso<qint32> GRAVAR_FINZTR_OPFI_PRAZO_FATURA(db::Conexao &c, const QString &nome, int tpar, const DiasPrazo &dias)
{
    return db::emTransacao(c, [&](db::Conexao &t) -> db::ComAviso<qint32> {
        if (const auto existente = prazoVivo(t, tpar, dias))
            return {0, avisoPrazoDuplicado(*existente)};
        try {
            t.executar(QStringLiteral("INSERT INTO FINZTR_OPFI_PRAZO_FATURA (PRAZO_OPFI, Tpar, PRAZO_1, PRAZO_2, PRAZO_3, "
                                      "PRAZO_4, PRAZO_5, PRAZO_6, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
                       {nome.isEmpty() ? db::Valor::nulo() : db::Valor(nomeArmazenado(nome)),
                        tpar > 0 ? db::Valor(QString::number(tpar)) : db::Valor::nulo(), valorDia(dias[0]),
                        valorDia(dias[1]), valorDia(dias[2]), valorDia(dias[3]), valorDia(dias[4]), valorDia(dias[5])});
        } catch (const db::ErroBanco &e) {
            // Another workstation saved the same term a moment ago: it is shown as the one that exists.
            if (!db::chaveDuplicada(e, u"UX_PRAZO_VIVO"))
                throw;
            db::Conexao outra = t.abrirOutra();
            return {0, avisoPrazoDuplicado(prazoVivo(outra, tpar, dias).value_or(0))};
        }
        return {static_cast<qint32>(t.ultimoId()), std::nullopt};
    });
}

std::vector<Prazo> listarPrazos(std::optional<int> tpar)
{
    db::Consulta q(QStringLiteral("SELECT pOpfi, PRAZO_OPFI, Tpar, PRAZO_1, PRAZO_2, PRAZO_3, PRAZO_4, PRAZO_5, "
                                  "PRAZO_6 FROM FINZTR_OPFI_PRAZO_FATURA WHERE SIT_REG = 'E'"));
    if (tpar)
        q.add(QStringLiteral("AND Tpar = ?"), {*tpar});
    q.add(QStringLiteral("ORDER BY pOpfi"));
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    std::vector<Prazo> r;
    for (const db::Linha &l : c.consultar(q))
        r.push_back(prazoDaLinha(l));
    return r;
}

std::optional<Prazo> lerPrazo(qint32 pOpfi)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT pOpfi, PRAZO_OPFI, Tpar, PRAZO_1, PRAZO_2, PRAZO_3, PRAZO_4, PRAZO_5, PRAZO_6 "
                       "FROM FINZTR_OPFI_PRAZO_FATURA WHERE SIT_REG = 'E' AND pOpfi = ?"),
        {pOpfi});
    if (r.vazio())
        return std::nullopt;
    return prazoDaLinha(r.primeira());
}

db::Verificacao excluirPrazo(qint32 pOpfi)
{
    // Its own connection: the transaction begins read committed.
    db::Conexao c = db::exigirConexao(kArventis);
    return excluirPrazo(c, pOpfi);
}

db::Verificacao excluirPrazo(db::Conexao &c, qint32 pOpfi)
{
    // The posting writers hold the term row shared while they save: once it is
    // locked here, every posting that carries it is committed and read.
    db::LeituraConfirmada nivel(c);
    return db::emTransacao(c, [&](db::Conexao &t) -> db::Verificacao {
        if (db::Verificacao v = db::travarRegistroVivo(t, QStringLiteral("FINZTR_OPFI_PRAZO_FATURA"),
                                                       QStringLiteral("pOpfi"), pOpfi);
            !v)
            return v;
        if (db::Verificacao v = db::CONSISTIR_EXCLUSAO_PRAZO(t, pOpfi); !v)
            return v;
        t.executar(QStringLiteral("UPDATE FINZTR_OPFI_PRAZO_FATURA SET SIT_REG = 'X' WHERE pOpfi = ? AND SIT_REG = 'E'"),
                   {pOpfi});
        return db::Verificacao::aceita();
    });
}

std::optional<qint32> chavePrazoPorNome(const QString &nome)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    // A term deleted and entered again has two rows of one name: the live one wins.
    const auto v = c.valor(QStringLiteral("SELECT pOpfi FROM FINZTR_OPFI_PRAZO_FATURA WHERE PRAZO_OPFI = ? "
                                          "ORDER BY (SIT_REG = 'E') DESC, pOpfi LIMIT 1"),
                           {nome});
    if (!v)
        return std::nullopt;
    return v->toInt();
}

} // namespace arv::cadastros
