#include "parties/registries/cadastro_razao.h"

#include "parties/cep_dados.h"
#include "parties/pesquisa_partes.h"
#include "parties/sis_frmcadastro_contato.h"
#include "parties/sis_subfrmcadastro_idfone.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/quadro_busca.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace arv::partes {

// ---- Search panel -----------------------------------------------------------------

namespace {

QString cepNaoLocalizado()
{
    return QStringLiteral("CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL !");
}

} // namespace

void CadastroRazao::CMBOPCAO_Click()
{
    const QString opcao = CMBOPCAO->currentText();
    if (opcao.isEmpty())
        return;
    FRAGRID->hide();
    FRAORDEN->hide();
    FRAPESQUISAR->hide();
    if (FRACIDADEBAIRRO)
        FRACIDADEBAIRRO->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{CMBSELPESQUISA, MSKCEP_PESQUISA, MSKCNPJ_PESQUISA,
                                                       MSKFONE_PESQUISA, MSKCPF_PESQUISA, TXTOPCAO})
        w->hide();
    LBLCODPESQUISA.clear();
    const auto ordem = [this] {
        CMBORDENAR->clear();
        CMBORDENAR->addItems({QStringLiteral("NOME"), QStringLiteral("CODIGO")});
        CMBORDENAR->setCurrentIndex(0);
        PESQUISA->definirOrdem(OrdemPartes::Nome);
    };
    if (opcao == u"OUTROS") {
        FRAPESQUISAR->show();
        FRAORDEN->show();
        ordem();
        CMBSELPESQUISA->show();
        CMBSELPESQUISA->clear();
        CMBSELPESQUISA->addItems(D.criterios);
        CMBSELPESQUISA->setCurrentIndex(0);
        guardar(D.proc.CMBSELPESQUISA_Click, QStringLiteral("CMBSELPESQUISA_Click"), [this] { CMBSELPESQUISA_Click(); });
    } else if (opcao == u"DIRETO GRID") {
        FRAGRID->show();
        FRAORDEN->show();
        ordem();
        CMBPESQUISARPOR->clear();
        CMBPESQUISARPOR->addItems({QStringLiteral("RAZAO SOCIAL"), QStringLiteral("FANTASIA"), QStringLiteral("ETIQUETA")});
        CMBPESQUISARPOR->setCurrentIndex(0);
        PESQUISA->definirColunaNome(QStringLiteral("RAZAO_SOCIAL"));
        PESQUISA->definirPorNome(true);
        PESQUISA->definirCondicoes({});
        FRAGRID->limpar();
    }
}

void CadastroRazao::CMBSELPESQUISA_Click()
{
    const QString criterio = CMBSELPESQUISA->currentText();
    if (criterio.isEmpty())
        return;
    AJUSTAR_GRIDDADOS();
    for (QWidget *w :
         std::initializer_list<QWidget *>{MSKCEP_PESQUISA, MSKCNPJ_PESQUISA, MSKFONE_PESQUISA, MSKCPF_PESQUISA, TXTOPCAO})
        w->hide();
    // The text criteria: the length each takes and the box's width (in twips);
    // the state registration keeps what the last one gave.
    struct Texto {
        QStringView criterio;
        int maximo, largura;
    };
    static constexpr Texto textos[] = {{u"CODIGO", 20, 900},      {u"ENDEREÇO_RUA", 36, 4000},
                                       {u"ENDEREÇO_NR", 6, 750},   {u"ENDEREÇO_COMPL", 9, 1000},
                                       {u"RG", 20, 2500}};
    QLineEdit *caixa = nullptr;
    if (criterio == u"CEP") {
        MSKCEP_PESQUISA->setText(ui::mascara::CEP.toString());
        caixa = MSKCEP_PESQUISA;
    } else if (criterio == u"CNPJ") {
        MSKCNPJ_PESQUISA->setText(ui::mascara::CNPJ.toString());
        caixa = MSKCNPJ_PESQUISA;
    } else if (criterio == u"FONE") {
        MSKFONE_PESQUISA->setText(ui::mascara::FONE.toString());
        caixa = MSKFONE_PESQUISA;
    } else if (criterio == u"CPF") {
        MSKCPF_PESQUISA->setText(ui::mascara::CPF.toString());
        caixa = MSKCPF_PESQUISA;
    } else if (criterio == u"INSCR.ESTADUAL") {
        if (D.ieComLimiteProprio)
            TXTOPCAO->setMaxLength(20);
        TXTOPCAO->clear();
        caixa = TXTOPCAO;
    } else {
        for (const Texto &t : textos)
            if (criterio == t.criterio) {
                TXTOPCAO->setMaxLength(t.maximo);
                TXTOPCAO->setFixedWidth(ui::Grade::twipsParaPixels(t.largura));
                TXTOPCAO->clear();
                caixa = TXTOPCAO;
            }
    }
    if (!caixa)
        return;
    caixa->show();
    caixa->setEnabled(true);
    caixa->setFocus();
}

void CadastroRazao::MSKCEP_PESQUISA_Enter()
{
    const qint32 id = idCepPorCodigo(MSKCEP_PESQUISA->text());
    if (id != 0) {
        LBLCODPESQUISA = QString::number(id);
        AJUSTAR_GRIDDADOS();
        BTPESQUISAR->show();
        return;
    }
    LBLCODPESQUISA.clear();
    ui::MSG(cepNaoLocalizado(), QString(), this);
}

void CadastroRazao::BTPESQUISAR_Click()
{
    if (D.pesquisarPelaOpcao) {
        if (pesquisarPelaOpcao())
            BTPESQUISAR->hide();
        return;
    }
    // The criterion filled searches its column as the registry stores it. The
    // postal-code row found stays in hand across criteria, but counts only while
    // its box shows a code: an emptied box searches nothing.
    const QString criterio = CMBSELPESQUISA->currentText();
    QString valor = valorDigitado(criterio);
    if (criterio == u"CEP")
        valor = MSKCEP_PESQUISA->vazia() ? QString() : LBLCODPESQUISA;
    const db::Consulta condicao = condicaoDoCriterio(criterio, valor);
    if (condicao.vazia())
        return;
    PESQUISA->definirPorNome(false);
    PESQUISA->definirCondicoes(condicao);
    PESQUISA->pesquisarPorCondicoes();
}

bool CadastroRazao::pesquisarPelaOpcao()
{
    // The option shown decides: the name typed (an empty text finds every name
    // the column holds), or the criterion's value; a value left empty, or a
    // postal code not looked up where the registry does not look it up here,
    // adds no condition and every live row is listed. False: nothing searched.
    db::Consulta condicao;
    const bool porNome = CMBOPCAO->currentText() == u"DIRETO GRID";
    if (CMBOPCAO->currentText() == u"OUTROS") {
        const QString criterio = CMBSELPESQUISA->currentText();
        if (criterio == u"CEP" && D.cepSoComCodigo && !MSKCEP_PESQUISA->vazia() && LBLCODPESQUISA.isEmpty()) {
            // The code typed is the one searched: looked up now, as Enter would.
            const qint32 id = idCepPorCodigo(MSKCEP_PESQUISA->text());
            if (id == 0) {
                // The list on screen is not this code's: it goes, the button stays.
                AJUSTAR_GRIDDADOS();
                ui::MSG(cepNaoLocalizado(), QString(), this);
                return false;
            }
            LBLCODPESQUISA = QString::number(id);
        }
        QString valor;
        if (criterio == u"CEP")
            valor = MSKCEP_PESQUISA->vazia() ? QString() : LBLCODPESQUISA;
        else if (criterio == u"ATUAÇÃO" || criterio == u"ATIVIDADE")
            // The criteria picked from a value list search by the code of the value.
            valor = LBLCODPESQUISA;
        else
            valor = valorDigitado(criterio);
        condicao = condicaoDoCriterio(criterio, valor);
    }
    PESQUISA->definirPorNome(porNome);
    PESQUISA->definirCondicoes(condicao);
    PESQUISA->pesquisarPorCondicoes();
    return true;
}

// The value typed for a criterion of its own box; a mask left blank gives none.
QString CadastroRazao::valorDigitado(const QString &criterio) const
{
    if (criterio == u"CNPJ")
        return MSKCNPJ_PESQUISA->vazia() ? QString() : MSKCNPJ_PESQUISA->text();
    if (criterio == u"FONE")
        return MSKFONE_PESQUISA->vazia() ? QString() : MSKFONE_PESQUISA->text();
    if (criterio == u"CPF")
        return MSKCPF_PESQUISA->vazia() ? QString() : MSKCPF_PESQUISA->text();
    if (criterio == u"INSCR.ESTADUAL" || criterio == u"CODIGO" || criterio == u"RG" || criterio.startsWith(u"ENDEREÇO_"))
        return TXTOPCAO->text();
    return {};
}

db::Consulta CadastroRazao::condicaoDoCriterio(const QString &criterio, const QString &valor) const
{
    return condicaoCriterio(criterio, valor);
}

QString CadastroRazao::nomeRegistrado(const QString &procedimento) const
{
    return D.nomesRegistrados.value(procedimento, procedimento);
}

// ---- Contact area -----------------------------------------------------------------

QString CadastroRazao::codigoParteContato() const
{
    return LBLCRS->text();
}

QString CadastroRazao::nomeParteContato() const
{
    return TXTNOMECLIENTE->text();
}

namespace {

// The count under a list, hidden when it is empty; the grid shown when it has rows.
void mostrarLista(ui::Grade *grade, QLabel *contagem, const std::vector<QStringList> &linhas)
{
    grade->adicionarLinhas(linhas);
    if (linhas.empty()) {
        contagem->hide();
        return;
    }
    grade->definirLinhaAtual(grade->linhas() - 1);
    grade->show();
    grade->setEnabled(true);
    contagem->setText(QString::number(linhas.size()) + QStringLiteral(" ITENS SELECIONADOS"));
    contagem->show();
}

DonoLista donoDaParte(const QString &crs, const QString &idtRS)
{
    DonoLista d;
    d.crs = crs;
    d.idtRS = idtRS;
    return d;
}

} // namespace

void CadastroRazao::CARREGAR_GRIDCONTATO()
{
    guardar(D.proc.CARREGAR_GRIDCONTATO, nomeRegistrado(QStringLiteral("CARREGAR_GRIDCONTATO")), [this] {
        if (D.proc.AJUSTAR_GRIDCONTATO >= 0)
            guardar(etiqueta(D.proc.AJUSTAR_GRIDCONTATO), QStringLiteral("AJUSTAR_GRIDCONTATO"),
                    [this] { GRIDCONTATO->limparDados(); });
        else
            GRIDCONTATO->limparDados();
        bool ok = false;
        const qint64 crs = LBLCRS->text().toLongLong(&ok);
        // Without a party there is nothing to list.
        mostrarLista(GRIDCONTATO, LBLITGCONTATO, ok ? contatosDaParte(crs, LBLIDtRS) : std::vector<QStringList>{});
    });
}

bool CadastroRazao::ajustarLista(ui::Grade *grade, int procedimento, const QString &nome)
{
    if (procedimento < 0) {
        grade->limparDados();
        return true;
    }
    bool ajustada = false;
    guardar(etiqueta(procedimento), nome, [&] {
        grade->limparDados();
        ajustada = true;
    });
    return ajustada;
}

void CadastroRazao::CARREGAR_GRIDFONE()
{
    guardar(D.proc.CARREGAR_GRIDFONE, QStringLiteral("CARREGAR_GRIDFONE"), [this] {
        if (!ajustarLista(GRIDFONE, D.proc.AJUSTAR_GRIDFONE, QStringLiteral("AJUSTAR_GRIDFONE")))
            return;
        std::vector<QStringList> linhas;
        if (!LBLCRS->text().isEmpty())
            for (const FoneLido &f : listarFones(donoDaParte(LBLCRS->text(), LBLIDtRS)))
                linhas.push_back(linhaFone(f));
        mostrarLista(GRIDFONE, LBLITGFONE, linhas);
    });
}

void CadastroRazao::CARREGAR_GRIDCOM()
{
    guardar(D.proc.CARREGAR_GRIDCOM, QStringLiteral("CARREGAR_GRIDCOM"), [this] {
        if (!ajustarLista(GRIDCOM, D.proc.AJUSTAR_GRIDCOM, QStringLiteral("AJUSTAR_GRIDCOM")))
            return;
        std::vector<QStringList> linhas;
        if (!LBLCRS->text().isEmpty())
            for (const ComunicacaoLida &c : listarComunicacoes(donoDaParte(LBLCRS->text(), LBLIDtRS)))
                linhas.push_back(linhaComunicacao(c));
        mostrarLista(GRIDCOM, LBLITGMEIOS, linhas);
    });
}

void CadastroRazao::BTCONTATO_Click()
{
    abrirSisFrmCadastroContato(sessao(), LBLFORMULARIO, LBLIDtRS, *this, this);
    if (D.recarregaListas)
        CARREGAR_GRIDCONTATO();
}

void CadastroRazao::BTTELEFONE_Click()
{
    AberturaSubCadastro a;
    a.titulo = LBLFORMULARIO;
    a.crs = LBLCRS->text();
    a.idtRS = LBLIDtRS;
    a.razaoSocial = TXTNOMECLIENTE->text();
    abrirSisSubfrmCadastroIdfone(sessao(), a, this, this);
    if (D.recarregaListas)
        CARREGAR_GRIDFONE();
}

void CadastroRazao::BTCOMUNICACAO_Click()
{
    AberturaSubCadastro a;
    a.titulo = LBLFORMULARIO;
    a.crs = LBLCRS->text();
    a.idtRS = LBLIDtRS;
    a.razaoSocial = TXTNOMECLIENTE->text();
    abrirSisSubfrmCadastroIdcom(sessao(), a, this, this);
    if (D.recarregaListas)
        CARREGAR_GRIDCOM();
}

} // namespace arv::partes
