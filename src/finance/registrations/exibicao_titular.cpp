/*
 * Shows an account holder or a bank branch in the labels of whichever screen asks. daTela gathers
 * the holder labels by object name, and MOSTRAR_TITULAR reads the register row and fills them;
 * MOSTRAR_AGENCIA does the like for a branch with its own set of labels. Both stop without
 * touching a label when the code is empty or no row is found, and in the second case they also
 * tell the user.
 */
#include "finance/registrations/exibicao_titular.h"

#include "core/ui/mensagens.h"
#include "finance/registrations/contas_dados.h"

#include <QLabel>
#include <QWidget>

namespace arv::cadastros {

namespace {
const QString kSemDados = QStringLiteral("NAO HA DADOS NA TABELA !");
} // namespace

// A label the screen lacks comes back null. MOSTRAR_TITULAR allows that for the two document
// captions only, so the screen must have the others under exactly these names. nomeDaFilial is not
// set here and keeps its default.
RotulosTitular RotulosTitular::daTela(const QWidget *tela)
{
    auto rotulo = [tela](const char *nome) { return tela->findChild<QLabel *>(QString::fromLatin1(nome)); };
    RotulosTitular r;
    r.tipo = rotulo("LBLTIPORAZAO");
    r.nome = rotulo("LBLRAZAOSOCIAL");
    r.endereco = rotulo("LBLENDERECO");
    r.numero = rotulo("LBLNUMERO");
    r.complemento = rotulo("LBLCOMPLEMENTO");
    r.bairro = rotulo("LBLBAIRRO");
    r.cidade = rotulo("LBLCIDADE");
    r.uf = rotulo("LBLUFDESTINO");
    r.cep = rotulo("LBLCEP");
    r.ddd = rotulo("LBLddd");
    r.telefone = rotulo("LBLTELEFONE");
    r.email = rotulo("LBLEMAIL");
    r.documento = rotulo("LBLCNPJCPF");
    r.inscricao = rotulo("LBLIERG");
    r.legendaDocumento = rotulo("LBLMOSTRACPF");
    r.legendaInscricao = rotulo("LBLMOSTRARG");
    return r;
}

// Returns no value when nothing was shown, and otherwise the text of CLASSE, so callers can tell a
// missing holder from one without a usable class.
std::optional<QString> MOSTRAR_TITULAR(const QString &tipo, const QString &cRS, const RotulosTitular &r, QWidget *pai)
{
    // A type without a register leaves quietly, like an empty code; the message is only for a code
    // that finds no row.
    if (cRS.isEmpty() || registroExibicaoTitular(tipo).isEmpty())
        return std::nullopt;
    const auto l = lerTitular(tipo, cRS);
    if (!l) {
        ui::MSG(kSemDados, QString(), pai);
        return std::nullopt;
    }
    // A null type leaves the caption showing what it showed before.
    if (!l->nulo(u"TIPO_RS")) {
        r.tipo->setText(l->texto(u"TIPO_RS"));
        r.tipo->show();
    }
    QString nome = l->texto(u"RAZAO_SOCIAL");
    // The branch name needs the caller's flag, a name in the row, CADASTRO "FILIAL" and a
    // NOME_FILIAL column. The column is tested last because not each register row need have it.
    if (r.nomeDaFilial && !l->nulo(u"RAZAO_SOCIAL") && l->texto(u"CADASTRO") == u"FILIAL" && l->tem(u"NOME_FILIAL"))
        nome = l->texto(u"NOME_FILIAL");
    r.nome->setText(nome);
    const struct {
        QLabel *rotulo;
        const char16_t *coluna;
    } campos[] = {{r.endereco, u"ENDERECO"}, {r.numero, u"NUMERO"}, {r.complemento, u"COMPLEMENTO"},
                  {r.bairro, u"BAIRRO"},     {r.cidade, u"CIDADE"}, {r.telefone, u"TELEFONE"},
                  {r.uf, u"UF"},             {r.email, u"EMAIL"},   {r.ddd, u"DDD"},
                  {r.cep, u"CEP"}};
    for (const auto &c : campos)
        c.rotulo->setText(l->texto(QStringView(c.coluna)));
    const QString classe = l->texto(u"CLASSE");
    // Documents by the person class; another class leaves them as they were.
    if (l->nulo(u"CLASSE")) {
        r.inscricao->hide();
        r.documento->hide();
    } else if (classe == u"F" || classe == u"J") {
        const bool pessoa = classe == u"F";
        // A document column absent from the row gives an empty text instead of being read.
        auto coluna = [&l](QStringView nome) { return l->tem(nome) ? l->texto(nome) : QString(); };
        r.inscricao->setText(coluna(pessoa ? u"RG" : u"IE"));
        r.documento->setText(coluna(pessoa ? u"CPF" : u"CNPJ"));
        // Screens with fixed captions have no such label, hence the null tests.
        if (r.legendaInscricao)
            r.legendaInscricao->setText(pessoa ? QStringLiteral("RG:") : QStringLiteral("I. E:"));
        if (r.legendaDocumento)
            r.legendaDocumento->setText(pessoa ? QStringLiteral("CPF") : QStringLiteral("CNPJ"));
        r.inscricao->show();
        r.documento->show();
    }
    return classe;
}

// Unlike the holder labels, the ones used here are written without a null test, so the caller must
// supply them.
void MOSTRAR_AGENCIA(const QString &cBCO, const RotulosAgencia &r, QWidget *pai)
{
    if (cBCO.isEmpty())
        return;
    const auto l = lerBanco(cBCO);
    if (!l) {
        ui::MSG(kSemDados, QString(), pai);
        return;
    }
    r.agencia->setText(l->texto(u"AGENCIA"));
    r.gerente->setText(l->texto(u"GERENTE"));
    QString endereco = l->texto(u"ENDERECO");
    // Each part is added only if the one before it exists: "RUA A", "10" and "SALA 2" give "RUA
    // A-10-SALA 2", but with no number the complement is dropped and "RUA A" remains.
    if (!l->nulo(u"ENDERECO") && !l->nulo(u"NUMERO")) {
        endereco += u'-' + l->texto(u"NUMERO");
        if (!l->nulo(u"COMPLEMENTO"))
            endereco += u'-' + l->texto(u"COMPLEMENTO");
    }
    r.endereco->setText(endereco);
    QString fone = l->texto(u"TELEFONE");
    // The DDD follows the number, as in "33334444-11", and is not shown without one.
    if (!l->nulo(u"TELEFONE") && !l->nulo(u"DDD"))
        fone += u'-' + l->texto(u"DDD");
    r.telefone->setText(fone);
    r.numeroBanco->setText(l->texto(u"NR_BCO_CENTRAL"));
    // Without a central-bank entry the trade name shown stays.
    if (!l->nulo(u"NR_BCO_CENTRAL"))
        r.fantasiaBanco->setText(l->texto(u"FANTASIA_BANCO"));
}

} // namespace arv::cadastros
